// The program's Open dialog as a reader on the accessibility bus finds it.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "support/atspi_bus.h"
#include "support/atspi_states.h"

namespace TestSupport {

// The view of its files that the program's Open dialog shows (its other
// view is hidden, and no person reaches it), once the dialog is up.
inline std::optional<AtspiObject> shownFilesView(AtspiClient& client, const AtspiObject& app) {
    using AtspiState::kShowing;
    std::optional<AtspiObject> files;
    client.waitFor([&] {
        const std::optional<AtspiObject> any = client.waitForObject(app, QStringLiteral("table"), QStringLiteral("Files"));
        if (!any) return true;  // no Open dialog: the caller says so
        for (const AtspiObject& view : client.find(
                 client.windowOf(*any),
                 [&](const AtspiObject& o) { return client.name(o) == QLatin1String("Files") && (client.states(o) & kShowing); },
                 [&](const AtspiObject& o) { return client.name(o) != QLatin1String("Files"); }))
            files = view;
        return files.has_value();
    });
    return files;
}

// Chooses the file among the Open dialog's shown files (`files`) as a reader
// does, its row pressed, and finds the dialog's Open once it is enabled
// (into `open`); empty, else why not.
inline std::string chooseListedFile(AtspiClient& client, const AtspiObject& files, const QString& fileName,
                                    AtspiObject& open) {
    std::optional<AtspiObject> file;
    if (!client.waitFor([&] {
            for (const AtspiObject& item : client.children(files))
                if (client.name(item) == fileName) file = item;
            return file.has_value();
        })) {
        QStringList listed;
        for (const AtspiObject& item : client.children(files)) listed << client.name(item);
        return "the file not listed among: " + listed.join(QLatin1String(", ")).toStdString();
    }
    if (!client.press(*file)) return "the file not pressed";
    const std::optional<AtspiObject> button =
        client.waitForObject(client.windowOf(files), QStringLiteral("push button"), QStringLiteral("Open"));
    using AtspiState::kEnabled;
    if (!button || !client.waitFor([&] { return (client.states(*button) & kEnabled) != 0; })) return "Open never enabled";
    open = *button;
    return {};
}

// Opens a file through the program's Open dialog as a reader does: the
// first "Load..." pressed, the file's row among the shown files, then Open,
// pressed once it is enabled; returns once the dialog has gone (its
// deactivation heard, for a client that listens for "window:"), else why not.
inline std::string openByDialog(AtspiClient& client, const AtspiObject& app, const QString& fileName) {
    using namespace std::chrono_literals;
    const std::optional<AtspiObject> load = client.waitForObject(app, QStringLiteral("push button"), QStringLiteral("Load..."));
    if (!load) return "no Load...";
    (void)client.press(*load, 200ms);
    const std::optional<AtspiObject> files = shownFilesView(client, app);
    if (!files) return "no Open dialog showing its files";
    const AtspiObject dialog = client.windowOf(*files);
    AtspiObject button;
    if (std::string why = chooseListedFile(client, *files, fileName, button); !why.empty()) return why;
    client.clearEvents();
    QDBusPendingCall pressed = client.pressAsync(button);
    pressed.waitForFinished();
    // The dialog gone: the program has gone on to the file.
    if (!client.waitFor([&] {
            for (const AtspiEvent& e : client.events())
                if (e.kind == QLatin1String("window:deactivate") && e.source == dialog) return true;
            return false;
        }))
        return "the Open dialog never closed";
    return {};
}

}  // namespace TestSupport

// The program's Open dialog as a reader on the accessibility bus finds it.
#pragma once
#include <cstdint>
#include <optional>

#include "support/atspi_bus.h"

namespace TestSupport {

// The view of its files that the program's Open dialog shows (its other
// view is hidden, and no person reaches it), once the dialog is up.
inline std::optional<AtspiObject> shownFilesView(AtspiClient& client, const AtspiObject& app) {
    constexpr std::uint64_t kShowing = std::uint64_t(1) << 25;  // AT-SPI's STATE_SHOWING
    std::optional<AtspiObject> files;
    client.waitFor([&] {
        const std::optional<AtspiObject> any = client.waitForObject(app, QStringLiteral("list"), QStringLiteral("Files"));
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

}  // namespace TestSupport

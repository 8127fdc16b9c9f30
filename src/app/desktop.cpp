#include "app/desktop.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QMimeDatabase>
#include <QPrinterInfo>
#include <QProcess>
#include <utility>

#include "platform/message_service.h"

namespace Desktop {
namespace {

std::optional<std::filesystem::path>& folderOverride() {
    static std::optional<std::filesystem::path> f;
    return f;
}
std::function<bool(const QUrl&)>& opener() {
    static std::function<bool(const QUrl&)> o;
    return o;
}
std::function<void()>& beepHook() {
    static std::function<void()> h;
    return h;
}
std::function<bool()>& printerCheck() {
    static std::function<bool()> c;
    return c;
}

// Whether the desktop names a default application for a local file's kind.
// The opener starts detached and reports success even when it then finds no
// application, so the question is asked first (xdg-mime, as the opener does).
bool hasDefaultApplication(const QUrl& url) {
    const QString mime = QMimeDatabase().mimeTypeForFile(url.toLocalFile()).name();
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mime});
    if (!query.waitForStarted(2000)) return true;  // no way to ask: leave it to the opener
    if (!query.waitForFinished(5000)) {
        query.kill();
        query.waitForFinished(1000);
        return true;
    }
    return !query.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace

std::filesystem::path applicationFolder() {
    if (folderOverride()) return *folderOverride();
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
}

void setApplicationFolder(std::optional<std::filesystem::path> folder) { folderOverride() = std::move(folder); }

bool openUrl(const QUrl& url) {
    if (opener()) return opener()(url);
    if (url.isLocalFile() && !hasDefaultApplication(url)) return false;
    return QDesktopServices::openUrl(url);
}

bool openOrSay(const std::filesystem::path& path, const NoOpener& say) {
    if (openUrl(QUrl::fromLocalFile(QString::fromStdString(path.string())))) return true;
    Messages::show(say.what + " cannot be opened: no program to show " + say.shows +
                   " is set up on this computer.\n\nYou can open " + say.it + " with any " + say.viewer +
                   ". It is here:\n" + path.string());
    return false;
}

bool printerAvailable() {
    if (printerCheck()) return printerCheck()();
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

void setPrinterCheck(std::function<bool()> check) { printerCheck() = std::move(check); }

void setOpener(std::function<bool(const QUrl&)> o) { opener() = std::move(o); }

void beep() {
    if (beepHook()) beepHook()();
    else QApplication::beep();
}

std::function<void()> setBeepHook(std::function<void()> hook) { return std::exchange(beepHook(), std::move(hook)); }

}  // namespace Desktop

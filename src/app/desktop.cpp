#include "app/desktop.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>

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

}  // namespace

std::filesystem::path applicationFolder() {
    if (folderOverride()) return *folderOverride();
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
}

void setApplicationFolder(std::optional<std::filesystem::path> folder) { folderOverride() = std::move(folder); }

bool openUrl(const QUrl& url) {
    if (opener()) return opener()(url);
    return QDesktopServices::openUrl(url);
}

void setOpener(std::function<bool(const QUrl&)> o) { opener() = std::move(o); }

void beep() {
    if (beepHook()) beepHook()();
    else QApplication::beep();
}

void setBeepHook(std::function<void()> hook) { beepHook() = std::move(hook); }

}  // namespace Desktop

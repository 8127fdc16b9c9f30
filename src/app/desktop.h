// Desktop services of the shell: the application folder, opening a URL or a
// document with the system's default handler, the printers and the system
// beep. Tests replace the folder, the opener, the printer check and the beep
// so that nothing leaves the run.
#pragma once
#include <QUrl>
#include <filesystem>
#include <functional>
#include <optional>

namespace Desktop {

// Folder of the running executable (the build places the colour-deck
// database, the pictures and the help manual there), or the folder set for a test.
std::filesystem::path applicationFolder();
void setApplicationFolder(std::optional<std::filesystem::path> folder);

// Opens url with the system's default handler; false when none took it (a
// local file whose kind has no default application counts as none).
bool openUrl(const QUrl& url);
void setOpener(std::function<bool(const QUrl&)> opener);  // empty: the system's

// Whether the system knows at least one printer.
bool printerAvailable();
void setPrinterCheck(std::function<bool()> check);  // empty: the system's

// The system alert sound.
void beep();
// Installs hook (empty: the system's) and returns the one it replaces.
std::function<void()> setBeepHook(std::function<void()> hook);

}  // namespace Desktop

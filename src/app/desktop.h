// Desktop services of the shell: the application folder, opening a URL or a
// document with the system's default handler, the printers and the system
// beep. Tests replace the folder, the opener, the printer check and the beep
// so that nothing leaves the run.
#pragma once
#include <QUrl>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Desktop {

// Folder of the running executable (the build places the colour-deck
// database, the pictures and the help manual there), or the folder set for a test.
std::filesystem::path applicationFolder();
void setApplicationFolder(std::optional<std::filesystem::path> folder);

// Opens url with the system's default handler; false when none took it (a
// local file whose kind has no default application counts as none).
bool openUrl(const QUrl& url);
void setOpener(std::function<bool(const QUrl&)> opener);  // empty: the system's

// What is said where the desktop has no program for a file or folder of
// the computer: "<what> cannot be opened: no program to show <shows> is set
// up on this computer.", then that <it> opens with any <viewer>, and where
// it is, so that the person can open it otherwise.
struct NoOpener {
    std::string what;    // "The Velquor Help file"
    std::string shows;   // "PDF files"
    std::string it;      // "the manual"
    std::string viewer;  // "PDF viewer"
};
// Opens the file or folder with the desktop's program for its kind; where
// none takes it, says why through the message service. True when opened.
bool openOrSay(const std::filesystem::path& path, const NoOpener& say);

// Whether the system knows at least one printer.
bool printerAvailable();
void setPrinterCheck(std::function<bool()> check);  // empty: the system's

// The system alert sound.
void beep();
// Installs hook (empty: the system's) and returns the one it replaces.
std::function<void()> setBeepHook(std::function<void()> hook);

}  // namespace Desktop

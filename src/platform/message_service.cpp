#include "platform/message_service.h"

#include <QApplication>
#include <QGuiApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QStringList>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

#include "platform/busy_work.h"
#include "platform/folder_look.h"
#include "platform/lasting.h"
#include "platform/message_dialogs.h"
#include "platform/whole_file.h"

namespace Messages {
namespace {

Handler& fileDialogs() {
    static Handler shown;
    return shown;
}

Handler& installed() {
    static Handler h;
    return h;
}

QString q(const std::string& s) { return QString::fromStdString(s); }

// Where a file dialog opens: the caller's folder when it is one, else the
// user's Documents folder, else the home folder (never the working
// directory). A folder that does not exist is never handed on: Qt's dialog
// would open in its parent with the missing folder's name typed as the file
// name. Each is looked at on a thread (a folder on a share that no longer
// answers, the folder last read from, would hold the program): one whose
// look does not answer in time is handed on, and the dialog shows it once
// the share answers.
std::string startFolder(const std::string& directory) {
    if (!directory.empty() && !Files::knownNoFolder(QString::fromStdString(directory))) return directory;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && !Files::knownNoFolder(documents)) return documents.toStdString();
    return QDir::homePath().toStdString();
}

// The folder each kind of file was last saved in during this run, so that a
// save dialog whose caller fixes no folder opens there. The kind is that of
// the filter's first file type: the image formats are one kind, the two
// profile extensions another, any other extension its own.
std::string fileKind(const std::string& filter) {
    const QString extension = filterExtension(q(filter)).mid(1).toLower();
    static const QStringList images = {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                       QStringLiteral("bmp"), QStringLiteral("tif"), QStringLiteral("tiff")};
    if (images.contains(extension)) return "image";
    if (extension == QLatin1String("icc") || extension == QLatin1String("icm")) return "profile";
    return extension.toStdString();
}

// The save dialogs' memory: the folder each kind of file was last saved in,
// and the files a save dialog gave, by path, with their kind (a folder is
// remembered for the kind only once a file of it was written there, never
// for a save that failed or was given up). Every write tells it, the one
// of the preferences at an exit without the event loop's end too, which
// runs after the statics made since its registration are gone: it lasts.
struct SaveMemory {
    std::map<std::string, std::string> lastFolders;
    std::map<std::string, std::string> chosen;
    std::mutex guard;  // a write may end on a worker's thread while the next dialog asks for its folder
};

SaveMemory& saveMemory() {
    static Lasting<SaveMemory> memory;
    return *memory;
}

std::map<std::string, std::string>& lastSaveFolders() { return saveMemory().lastFolders; }
std::map<std::string, std::string>& chosenSaves() { return saveMemory().chosen; }
std::mutex& savesGuard() { return saveMemory().guard; }

std::string absolute(const std::string& path) { return QFileInfo(q(path)).absoluteFilePath().toStdString(); }

void rememberWhenWritten(const std::string& path, const std::string& kind) {
    static const bool listening = [] {
        Files::onWritten([](const std::filesystem::path& target) {
            const std::lock_guard<std::mutex> lock(savesGuard());
            const auto chosen = chosenSaves().find(absolute(target.string()));
            if (chosen == chosenSaves().end()) return;
            lastSaveFolders()[chosen->second] = QFileInfo(q(chosen->first)).absolutePath().toStdString();
            chosenSaves().erase(chosen);
        });
        return true;
    }();
    (void)listening;
    const std::lock_guard<std::mutex> lock(savesGuard());
    chosenSaves()[absolute(path)] = kind;
}

bool haveWidgets() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

std::vector<DialogWatch*>& watches() {
    static std::vector<DialogWatch*> w;
    return w;
}

int& dialogDepth() {
    static int depth = 0;
    return depth;
}

}  // namespace

// The scope of a real dialog: the watches hear of it coming up and going,
// a wait cursor of the task that asked gives way to the arrow over the
// dialog, and the window that had the keys before it has them again after
// it (a dialog asking from inside another one hands the keys back to it).
class DialogUp {
public:
    DialogUp() {
        const bool widgets = haveWidgets();
        if (widgets) before_ = QApplication::activeWindow();
        ++dialogDepth();
        notify();
        arrow_ = widgets && QGuiApplication::overrideCursor();
        if (arrow_) QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~DialogUp() {
        if (arrow_) QGuiApplication::restoreOverrideCursor();
        giveKeysBack();
        --dialogDepth();
        notify();
    }
    DialogUp(const DialogUp&) = delete;
    DialogUp& operator=(const DialogUp&) = delete;

private:
    // The window that had the keys is active again. A dialog that closes
    // while its pop-up is open (the file name's completions, open as Return
    // came) leaves the widgets without an active window: the platform gives
    // the focus back to the window below as the dialog goes, while the pop-up
    // still holds it, and the widgets, which let a pop-up's end settle the
    // active window, never hear of it again. They are told here; a window
    // that the platform has not given the focus back to is asked for.
    void giveKeysBack() {
        if (!before_ || !before_->isVisible() || QApplication::activeWindow() == before_) return;
        const QWindow* handle = before_->windowHandle();
        if (handle && QGuiApplication::focusWindow() == handle) QApplication::setActiveWindow(before_);
        else before_->activateWindow();
    }

    static void notify() {
        const std::vector<DialogWatch*> now = watches();  // a watch may end while told
        for (DialogWatch* w : now)
            if (std::find(watches().begin(), watches().end(), w) != watches().end() && w->changed_) w->changed_();
    }
    bool arrow_ = false;
    QPointer<QWidget> before_;
};

namespace {

// Qt dialogs of the program; without a widget application (a command-line or
// test run without a handler) the request goes to stderr and gets its default.
Answer qtAnswer(const Request& r) {
    Answer a;
    a.button = r.defaultButton;
    if (!haveWidgets()) {
        if (r.kind == Kind::Message || r.kind == Kind::Question)
            std::fprintf(stderr, "%s\n", (r.text + (r.detail.empty() ? "" : "\n" + r.detail)).c_str());
        return a;
    }
    const DialogUp up;
    const bool fileDialog = r.kind == Kind::OpenFile || r.kind == Kind::SaveFile || r.kind == Kind::ChooseFolder;
    if (fileDialog) return fileDialogs() ? fileDialogs()(r) : a;
    switch (r.kind) {
        case Kind::Message:
        case Kind::Question: {
            std::vector<QPushButton*> buttons;
            const auto box = buildMessageBox(r, buttons);
            box->exec();
            a.button = r.kind == Kind::Message ? 0 : r.cancelButton;
            if (r.kind == Kind::Question)
                for (std::size_t i = 0; i < buttons.size(); ++i)
                    if (box->clickedButton() == buttons[i]) a.button = int(i);
            break;
        }
        case Kind::Modal:
            break;  // run by modal() itself
        case Kind::OpenFile:
        case Kind::SaveFile:
        case Kind::ChooseFolder:
            break;  // shown by the installed file dialogs; without them no file
    }
    return a;
}

std::function<void()>& dialogOpening() {
    static std::function<void()> told;
    return told;
}

void tellDialogOpening() {
    if (dialogOpening()) dialogOpening()();
}

bool& ending() {
    static bool e = false;
    return e;
}

// What the end's close of a request's dialog answers: a question's Escape
// button; a box of one button has that one as its Escape; else none (-1).
Answer cancelAnswer(const Request& r) {
    Answer a;  // a message's OK, a dialog rejected, no file
    if (r.kind == Kind::Question) a.button = r.cancelButton >= 0 ? r.cancelButton : r.buttons.size() == 1 ? 0 : -1;
    return a;
}

bool fileDialog(Kind kind) { return kind == Kind::OpenFile || kind == Kind::SaveFile || kind == Kind::ChooseFolder; }

Answer answer(const Request& r) {
    if (ending()) return cancelAnswer(r);
    // A file dialog starts a load or a save: none while other such work runs
    // (asked between its steps), and it holds the guard while it is up.
    if (fileDialog(r.kind) && BusyWork::turnAway()) return cancelAnswer(r);
    std::optional<BusyWork::Scope> busy;
    if (fileDialog(r.kind)) busy.emplace();
    if (r.kind != Kind::Message && r.kind != Kind::Question) tellDialogOpening();
    // Under the dialog other events come in, while the work waits for it.
    const BusyWork::LetIn in;
    return installed() ? installed()(r) : qtAnswer(r);
}

}  // namespace

void setHandler(Handler handler) { installed() = std::move(handler); }

void setFileDialogs(Handler shown) { fileDialogs() = std::move(shown); }

void setEnding(bool on) { ending() = on; }

void setDialogOpening(std::function<void()> told) { dialogOpening() = std::move(told); }

std::vector<std::string> firstEntries(const std::vector<std::string>& entries, std::size_t shown) {
    if (entries.size() <= shown) return entries;
    std::vector<std::string> out(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(shown));
    out.push_back("... and " + std::to_string(entries.size() - shown) + " more.");
    return out;
}

void show(const std::string& text, const std::string& title) { show(Icon::None, text, {}, title); }

void show(Icon icon, const std::string& text, const std::string& detail, const std::string& title) {
    Request r;
    r.kind = Kind::Message;
    r.icon = icon;
    r.title = title;
    r.text = text;
    r.detail = detail;
    r.buttons = {"OK"};
    answer(r);
}

int ask(const std::string& text, const std::string& detail, const std::vector<std::string>& buttons,
        int defaultButton, int cancelButton, const std::string& title) {
    return ask(Icon::None, text, detail, buttons, defaultButton, cancelButton, title);
}

int ask(Icon icon, const std::string& text, const std::string& detail, const std::vector<std::string>& buttons,
        int defaultButton, int cancelButton, const std::string& title) {
    Request r;
    r.kind = Kind::Question;
    r.icon = icon;
    r.title = title;
    r.text = text;
    r.detail = detail;
    r.buttons = buttons;
    r.defaultButton = defaultButton;
    r.cancelButton = cancelButton;
    return answer(r).button;
}

int modal(const std::string& name, const std::function<int()>& run) {
    if (ending()) return 0;  // rejected, as the end's close leaves it
    // A window's dialog asked for between the steps of long work (the
    // options of a save, a second import's choice): refused, as the work's
    // modal progress refuses a click, and rejected.
    if (BusyWork::turnAway()) return 0;
    tellDialogOpening();
    const BusyWork::LetIn in;
    if (installed()) {
        Request r;
        r.kind = Kind::Modal;
        r.text = name;
        return installed()(r).button;
    }
    if (!run) return 0;
    const DialogUp up;
    return run();
}

DialogWatch::DialogWatch(std::function<void()> changed) : changed_(std::move(changed)) {
    watches().push_back(this);
}

DialogWatch::~DialogWatch() { std::erase(watches(), this); }

int openDialogs() { return dialogDepth(); }

std::string openFile(const std::string& title, const std::string& directory, const std::string& filter) {
    Request r;
    r.kind = Kind::OpenFile;
    r.title = title;
    r.directory = startFolder(directory);
    r.filter = filter;
    return answer(r).path;
}

namespace {

// A save dialog: in the caller's folder, or, when the caller fixes none, in
// the folder last used for the filter's kind of file; the folder of a chosen
// file is remembered for that kind once the file is written there, whichever
// folder the dialog opened in.
Answer saveAnswer(const std::string& title, const std::string& prompt, const std::string& directory,
                  const std::string& fileName, const std::string& filter, const SaveNaming& naming) {
    const std::string kind = fileKind(filter);
    Request r;
    r.kind = Kind::SaveFile;
    r.title = title;
    r.detail = prompt;
    std::string remembered;
    {
        const std::lock_guard<std::mutex> lock(savesGuard());
        if (const auto last = lastSaveFolders().find(kind); last != lastSaveFolders().end()) remembered = last->second;
    }
    r.directory = startFolder(!directory.empty() || remembered.empty() ? directory : remembered);
    r.fileName = fileName;
    r.filter = filter;
    r.naming = naming;
    const bool realDialog = !installed();
    Answer a = answer(r);
    if (a.path.empty()) return a;
    // The real dialog gave the final path and asked already: no naming rule
    // applies to it again. A handler's answer is a typed name, named here,
    // and it confirms only the name it gave.
    if (!realDialog) {
        const std::string saved = savedName(naming, a.path, a.filter);
        std::vector<std::string> others;
        for (const std::string& f : existingFiles(savedFiles(naming, saved)))
            if (f != a.path) others.push_back(f);
        if (naming.asksReplace && !others.empty() &&
            ask(Icon::Caution, replaceQuestion(others), "", {"Yes", "No"}, 1, 1) != 0)
            return {};
        a.path = saved;
    }
    for (const std::string& file : savedFiles(naming, a.path)) rememberWhenWritten(file, kind);
    return a;
}

}  // namespace

std::string saveFile(const std::string& title, const std::string& directory, const std::string& fileName,
                     const std::string& filter, const SaveNaming& naming) {
    return saveAnswer(title, {}, directory, fileName, filter, naming).path;
}

SaveChoice saveFileAndFilter(const std::string& title, const std::string& prompt, const std::string& directory,
                             const std::string& fileName, const std::string& filter, const SaveNaming& naming) {
    const Answer a = saveAnswer(title, prompt, directory, fileName, filter, naming);
    return {a.path, a.path.empty() ? std::string() : a.filter};
}

std::string chooseFolder(const std::string& title, const std::string& directory, const std::string& prompt) {
    Request r;
    r.kind = Kind::ChooseFolder;
    r.title = title;
    r.detail = prompt;
    r.directory = startFolder(directory);
    return answer(r).path;
}

Recorder::Recorder() {
    setHandler([this](const Request& r) {
        requests_.push_back(r);
        if (watcher_) watcher_(r);
        if (next_ < answers_.size()) return answers_[next_++];
        Answer a;
        a.button = r.defaultButton;
        return a;
    });
}

Recorder::~Recorder() { setHandler({}); }

std::vector<std::string> Recorder::texts() const {
    std::vector<std::string> out;
    for (const auto& r : requests_)
        if (r.kind == Kind::Message || r.kind == Kind::Question) out.push_back(r.text);
    return out;
}

}  // namespace Messages

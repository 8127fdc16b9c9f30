// The one road of every message box, question, modal dialog and open, save or
// folder dialog. In the program the Qt box, or the program's own file
// dialog (setFileDialogs), is shown; a test installs a handler that records
// the request and gives the answer, so nothing blocks.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/save_naming.h"

namespace Messages {

enum class Kind { Message, Question, Modal, OpenFile, SaveFile, ChooseFolder };

// The icon of a message box or question, as the framework's message dialog
// names them; None leaves the box without one.
enum class Icon { None, Note, Caution, Stop, Question };

struct Request {
    Kind kind = Kind::Message;
    std::string title;                 // window title; empty: the program's name
    std::string text;                  // main text (Modal: the dialog's name)
    std::string detail;                // second, smaller text (SaveFile, ChooseFolder: the prompt); may be empty
    Icon icon = Icon::None;            // Message and Question
    std::vector<std::string> buttons;  // Question: captions, left to right in reading order
    int defaultButton = 0;             // Question: index of the default button
    int cancelButton = -1;             // Question: index that Escape gives, -1 none
    std::string directory;             // file dialogs: start folder
    std::string fileName;              // SaveFile: suggested name
    std::string filter;                // file dialogs: Qt name filter, e.g. "Text (*.txt)"
    SaveNaming naming;                 // SaveFile: what the save writes from the chosen name
};

struct Answer {
    Answer() = default;
    Answer(int button, std::string path = {}, std::string filter = {})
        : button(button), path(std::move(path)), filter(std::move(filter)) {}
    int button = 0;    // Question: index of the chosen button; Modal: the dialog's result
    std::string path;  // file dialogs: the chosen path, empty when cancelled
    std::string filter;  // SaveFile: the name filter chosen in the dialog (may be empty)
};

using Handler = std::function<Answer(const Request&)>;

// Installs the handler that answers every request; an empty one restores the
// real dialogs (or, without a QApplication, a line on stderr and the default answer).
void setHandler(Handler handler);

// The program's own file dialogs (src/file_dialog), installed as the
// program starts: every open, save or folder request that no handler
// answers is shown by them, as one modal dialog of the program.
void setFileDialogs(Handler shown);

// A message that lists many entries (files not written, lamps not exported)
// names the first kListedEntries of them, then how many more there are, so
// that it stays readable and its buttons on the screen: the entries given
// back, ending in "... and 9990 more." when there were more.
inline constexpr std::size_t kListedEntries = 10;
std::vector<std::string> firstEntries(const std::vector<std::string>& entries, std::size_t shown = kListedEntries);

// Told before every dialog of the program opens (a modal dialog, a file
// dialog; not a message or a question), real or answered by a test handler:
// the window history ends the step that opens it.
void setDialogOpening(std::function<void()> told);

// While the program ends unasked (a signal, the session's end), nothing more
// is shown, nor handed to a test handler: a message, question or dialog gets
// at once the answer that closing it as by its Cancel gives (a message its
// OK, a question its Cancel button, a dialog rejected, a file dialog no
// file), so that a loop that tells of one row after another stops holding
// the end.
void setEnding(bool ending);

// A message box with the single button "OK". A box whose text is taller
// than the screen leaves room for its buttons: it shows the lines that fit,
// then "...", and holds the whole text in its details.
void show(const std::string& text, const std::string& title = {});
// The same with an icon and an explanation under the message.
void show(Icon icon, const std::string& text, const std::string& detail, const std::string& title = {});

// A question; returns the index of the chosen button.
int ask(const std::string& text, const std::string& detail, const std::vector<std::string>& buttons,
        int defaultButton = 0, int cancelButton = -1, const std::string& title = {});
// The same with the icon of the box.
int ask(Icon icon, const std::string& text, const std::string& detail, const std::vector<std::string>& buttons,
        int defaultButton = 0, int cancelButton = -1, const std::string& title = {});

// A modal dialog built by the caller: run() shows it and returns its result.
// Under a handler, run() is not called and the handler's button is returned.
// Asked for between the steps of long work that holds the busy guard
// (platform/busy_work), it is refused with the program's beep and 0.
int modal(const std::string& name, const std::function<int()>& run);

// While a dialog of the program is up (a real one: a test handler's answers
// show none), nothing of the program may cover it or take its keys. A piece
// that puts up a window of its own during a long task (the load progress)
// keeps a watch, told each time a dialog comes up (before it is shown) and
// each time one has closed; openDialogs() counts those up at the moment.
class DialogWatch {
public:
    explicit DialogWatch(std::function<void()> changed);
    ~DialogWatch();
    DialogWatch(const DialogWatch&) = delete;
    DialogWatch& operator=(const DialogWatch&) = delete;

private:
    friend class DialogUp;
    std::function<void()> changed_;
};
int openDialogs();

// File dialogs; each returns the chosen path or the empty text. Each starts
// a load or a save: it holds the busy guard while it is up, and asked for
// between the steps of other long work it is refused with the program's beep
// and gives the empty text. A dialog
// opens in the directory given; an empty or missing one gives the Documents
// folder, else the home folder. A save dialog given no directory opens in the
// folder where a file of its filter's kind (text, image, profile, ...) was
// last saved during this run.
std::string openFile(const std::string& title, const std::string& directory, const std::string& filter);
// A save dialog gives back the file the save writes, an absolute path: the
// name typed, read in the folder shown (typedTarget), as the save's naming
// makes it (savedName; a name typed without an extension gets the chosen
// type's), and it has asked about replacing each file of that name that the
// save writes (savedFiles) before it closed; No keeps the files and the
// dialog open, as does a name that gives no file, with its reason. A test handler's answer is named the same way,
// and the files other than the answered one that exist are asked about by
// the replace question; No there gives the empty text.
std::string saveFile(const std::string& title, const std::string& directory, const std::string& fileName,
                     const std::string& filter, const SaveNaming& naming = {});
// The save dialog with a prompt, giving back the chosen path and name filter.
struct SaveChoice {
    std::string path, filter;
};
SaveChoice saveFileAndFilter(const std::string& title, const std::string& prompt, const std::string& directory,
                             const std::string& fileName, const std::string& filter, const SaveNaming& naming = {});
// The folder dialog, with an optional prompt above its folder view.
std::string chooseFolder(const std::string& title, const std::string& directory, const std::string& prompt = {});

// Test aid: installs itself as the handler while it lives, records every
// request and answers from a queue (then with default answers).
class Recorder {
public:
    Recorder();
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void queue(Answer answer) { answers_.push_back(std::move(answer)); }
    // Called with each request before it is answered, e.g. to look at a
    // modal dialog while it exists.
    void watch(std::function<void(const Request&)> watcher) { watcher_ = std::move(watcher); }
    const std::vector<Request>& requests() const { return requests_; }
    // The texts of all Message and Question requests, in order.
    std::vector<std::string> texts() const;

private:
    std::vector<Request> requests_;
    std::vector<Answer> answers_;
    std::size_t next_ = 0;
    std::function<void(const Request&)> watcher_;
};

}  // namespace Messages

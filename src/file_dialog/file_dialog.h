// The program's one file dialog: every Open, Save and folder dialog, and the
// print dialog's chooser of its output file. Made of the kit's pieces over
// the dialog's own folder model (folder_model.h): Look in with its history,
// Back, Forward, Up and New Folder, the List and Detail Views, the side bar
// of places, the name box with its completions, Files of type, and the
// context menu of the files.
#pragma once
#include <QDialog>
#include <QPointer>
#include <QString>
#include <vector>

#include "file_dialog/name_search.h"
#include "file_dialog/navigation_history.h"
#include "file_dialog/type_filters.h"
#include "platform/message_service.h"
#include "platform/save_naming.h"

class BevelButton;
class Label;
class PopupMenu;
class QAbstractItemView;
class QDialogButtonBox;
class QItemSelectionModel;
class QModelIndex;
class QPushButton;
class QSplitter;
class QStackedWidget;
class TextField;

namespace FileDialog {

class ColumnsRoom;
class DetailView;
class FilesMenu;
class FolderModel;
class ListView;
class NameCompletions;
class BoundedLook;
class OwnSelection;
class PlacesBar;

enum class Mode { Open, Save, Folder };

struct Setup {
    Mode mode = Mode::Open;
    QString title;
    QString folder;    // where the dialog opens
    QString fileName;  // Save: the name proposed
    QString filter;    // name filters, ";;" between them: "Text (*.txt);;All files (*)"
    QString prompt;    // Save, Folder: the text above the files
    Messages::SaveNaming naming;  // Save: what the save writes from the chosen name
};

class Dialog : public QDialog {
    Q_OBJECT
public:
    explicit Dialog(const Setup& setup, QWidget* parent = nullptr);
    ~Dialog() override;

    // After the dialog was accepted: the file or folder chosen, and the
    // name filter chosen with it.
    QString chosenPath() const;
    QString chosenFilter() const;

    // The folder shown.
    QString folder() const;
    // Goes to a folder ("" for Computer: the file system's roots), as Look
    // in, a place or a typed folder do: a step of Back and Forward.
    void goTo(const QString& folder);

    FolderModel& model() const { return *model_; }

    // Open (Save, Choose), as its button or Return in the name box: the
    // dialog's rules for the name typed or the file selected.
    void accept() override;

signals:
    // The file a Save accepted, as it accepted it.
    void fileSelected(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void buildTop();
    void buildBottom();
    void connectViews();
    // Shows a folder without a step of the history (Back and Forward's own).
    void showFolder(const QString& folder);
    void back();
    void forward();
    void up();
    void fillLookIn();
    void showView(bool detail);
    // The view, sort and columns shown kept for later dialogs and runs.
    void keepView();
    void chooseType(int row);
    void applyFilter();
    // The name box's text selects the entry it names; the person's selection
    // in a view names its file in the box.
    void selectTyped();
    void selectName(const QString& typed);
    void nameSelected();
    // A row activated (double-click, Return): a folder is gone into, a file
    // accepted.
    void activate(const QModelIndex& index);
    void acceptOpen(const QString& typed);
    void acceptSave(const QString& typed);
    // A warning over the dialog, which stays open with the name as typed.
    void refuse(const QString& reason);
    void sayUnreadable();
    bool mayReplace(const std::vector<std::string>& existing);
    void done(const QString& path);
    void updateButtons();
    QAbstractItemView* shownView() const;

    Setup setup_;
    std::vector<TypeFilter> types_;
    NavigationHistory history_;
    NameSearch search_;
    QString chosenPath_, chosenFilter_;
    QString pattern_;  // a pattern typed into the name box, filtering the views
    bool showHidden_ = false;
    bool selecting_ = false;  // the views are given what the name box names
    bool typedAgain_ = false;  // the box changed while it was being selected (an input method's commit)
    bool personSelected_ = false;  // the selection is the person's, made after the box's last change
    bool fillingLookIn_ = false;
    bool keepRefusalSaid_ = false;  // that they could not be kept, said once a dialog

    FolderModel* model_ = nullptr;
    BoundedLook* accepting_ = nullptr;  // Open's or Save's look at the file chosen
    QItemSelectionModel* selection_ = nullptr;
    OwnSelection* ownSelection_ = nullptr;
    Label* prompt_ = nullptr;
    Label* lookInLabel_ = nullptr;
    PopupMenu* lookIn_ = nullptr;
    BevelButton* backButton_ = nullptr;
    BevelButton* forwardButton_ = nullptr;
    BevelButton* parentButton_ = nullptr;
    BevelButton* newFolderButton_ = nullptr;
    BevelButton* listButton_ = nullptr;
    BevelButton* detailButton_ = nullptr;
    QSplitter* splitter_ = nullptr;
    PlacesBar* places_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    ListView* list_ = nullptr;
    DetailView* detail_ = nullptr;
    Label* nameLabel_ = nullptr;
    TextField* name_ = nullptr;
    Label* typeLabel_ = nullptr;
    PopupMenu* types_box_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    QPushButton* acceptButton_ = nullptr;
    NameCompletions* completions_ = nullptr;
    FilesMenu* filesMenu_ = nullptr;
    ColumnsRoom* columnsRoom_ = nullptr;
};


// Shows the request's dialog (open, save or folder) and answers it.
Messages::Answer answer(const Messages::Request& request);
// Makes these the program's file dialogs (Messages::setFileDialogs).
void install();

}  // namespace FileDialog

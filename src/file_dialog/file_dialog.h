// The program's one file dialog: every Open, Save and folder dialog, and the
// print dialog's chooser of its output file. Made of the kit's pieces over
// the dialog's own folder model (folder_model.h): Look in with its history,
// Back, Forward, Up and New Folder, the List and Detail Views, the side bar
// of places, the name box with its completions, Files of type, and the
// context menu of the files.
#pragma once
#include <QDialog>
#include <QString>

#include "platform/message_service.h"
#include "platform/save_naming.h"

namespace FileDialog {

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

signals:
    // The file a Save accepted, as it accepted it.
    void fileSelected(const QString& path);
};


// Shows the request's dialog (open, save or folder) and answers it.
Messages::Answer answer(const Messages::Request& request);
// Makes these the program's file dialogs (Messages::setFileDialogs).
void install();

}  // namespace FileDialog

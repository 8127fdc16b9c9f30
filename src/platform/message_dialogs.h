// The Qt dialogs behind the message service, built but not yet shown, so that
// the program shows and a test inspects the same box.
#pragma once
#include <QFileDialog>
#include <QMessageBox>
#include <memory>
#include <vector>

#include "platform/message_service.h"

class QPushButton;

namespace Messages {

QMessageBox::Icon qtIcon(Icon icon);

// A Message or Question box with its title, texts, icon and buttons; the
// buttons of a question are handed back in the request's order.
std::unique_ptr<QMessageBox> buildMessageBox(const Request& r, std::vector<QPushButton*>& buttons);

// The open dialog: one existing file, from the request's folder.
std::unique_ptr<QFileDialog> buildOpenDialog(const Request& r);
// The save dialog, with the request's prompt (its detail) above the folder view.
std::unique_ptr<QFileDialog> buildSaveDialog(const Request& r);
// The folder dialog, likewise with the request's prompt.
std::unique_ptr<QFileDialog> buildFolderDialog(const Request& r);

}  // namespace Messages

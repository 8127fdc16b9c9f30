#include "platform/dialog_start_folder.h"

#include <QUrl>
#include <QtWidgets/private/qfiledialog_p.h>

namespace Messages {

void startDialogsIn(const QString& start) { QFileDialogPrivate::setLastVisitedDirectory(QUrl::fromLocalFile(start)); }

}  // namespace Messages

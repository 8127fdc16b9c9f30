#include "tools/rgb/please_wait.h"
#include <QLabel>

#include "app/widgets/layout_fonts.h"
#include "app/widgets/window_history.h"

PleaseWait::PleaseWait(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Please wait..."));
    setFixedSize(300, 50);
    setWindowModality(Qt::ApplicationModal);
    setProperty(WindowHistory::kShowsProgress, true);  // the step's own work, no dialog of the person's
    labels_[0] = new QLabel(QStringLiteral("Loading:"), this);
    labels_[0]->setGeometry(7, 14, 65, 20);
    labels_[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    labels_[1] = new QLabel(QStringLiteral("database name"), this);
    labels_[1]->setGeometry(77, 14, 220, 20);
    // The system font at its default size, whatever the desktop's: the frame is drawn for it.
    for (QLabel* l : labels_) l->setFont(LayoutFonts::system());
}

QLabel* PleaseWait::PWtext(int index) const { return labels_[index == 0 ? 0 : 1]; }

void PleaseWait::showItem(const std::string& name) {
    if (!isVisible()) show();
    labels_[1]->setText(QString::fromStdString(name));
    repaint();
}

#include "file_dialog/columns_room.h"

#include <QDialog>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <algorithm>

namespace FileDialog {
namespace {

// The share of its screen a dialog may grow to.
constexpr double kScreenShare = 0.9;

}  // namespace

void giveColumnsRoom(QDialog& dialog, const QTableView& detail, const QWidget& page) {
    const QScreen* screen = dialog.screen();
    if (!screen) return;
    // The view fills its page, its frame and its scroll bar round the columns.
    const int room = page.width() - 2 * detail.frameWidth() - detail.verticalScrollBar()->sizeHint().width();
    const int extra = detail.horizontalHeader()->length() - room;
    if (extra <= 0) return;
    const QRect area = screen->availableGeometry();
    const int width = std::min(dialog.width() + extra, int(area.width() * kScreenShare));
    const int height =
        std::min(dialog.height() * width / std::max(1, dialog.width()), int(area.height() * kScreenShare));
    const QRect framed = dialog.frameGeometry();
    const QSize frame = framed.size() - dialog.geometry().size();
    const QSize grown(std::max(width, dialog.width()), std::max(height, dialog.height()));
    dialog.resize(grown);
    if (!dialog.isVisible()) return;
    const QRect after(framed.topLeft(), grown + frame);
    const int left = std::max(area.left(), after.left() - std::max(0, after.right() - area.right()));
    const int top = std::max(area.top(), after.top() - std::max(0, after.bottom() - area.bottom()));
    if (left != after.left() || top != after.top()) dialog.move(left, top);
}

}  // namespace FileDialog

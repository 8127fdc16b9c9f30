// Window1: the copy menus of the space sides' R'G'B', L*a*b* / L*u*v* and
// result boxes. Each menu has one item, named after what the side shows;
// the copy decides from the item's caption alone.
#include <QAction>
#include <QMenu>
#include "app/widgets/copy_menu.h"
#include "app/widgets/control_array.h"
#include "tools/rgb/space_copy.h"
#include "tools/rgb/window1.h"

namespace {

bool appendItem(QMenu& base, const std::string& caption) {
    if (!caption.empty()) base.addAction(QString::fromStdString(caption));
    return true;
}

bool copyText(const std::string& text) {
    if (!text.empty()) CopyMenu::toClipboard(QString::fromStdString(text));
    return false;
}

std::string captionOf(QAction* item) { return item ? item->text().toStdString() : std::string(); }

}  // namespace

bool Window1::RGBboxSp1_ConstructContextualMenu(TextField&, QMenu& base, int, int) {
    return appendItem(base, RgbSpaceCopy::rgbCaption(0));
}
bool Window1::RGBboxSp1_ContextualMenuAction(TextField&, QAction*) { return copyText(RgbSpaceCopy::rgbText(0)); }
bool Window1::RGBboxSp2_ConstructContextualMenu(TextField&, QMenu& base, int, int) {
    return appendItem(base, RgbSpaceCopy::rgbCaption(1));
}
bool Window1::RGBboxSp2_ContextualMenuAction(TextField&, QAction*) { return copyText(RgbSpaceCopy::rgbText(1)); }

bool Window1::XYZsp1box_ConstructContextualMenu(TextField&, QMenu& base, int, int) {
    return appendItem(base, RgbSpaceCopy::resultCaption(0, Sp1XYZlist->Text().toStdString()));
}
bool Window1::XYZsp1box_ContextualMenuAction(TextField&, QAction* item) {
    return copyText(RgbSpaceCopy::resultText(captionOf(item)));
}
bool Window1::XYZsp2box_ConstructContextualMenu(TextField&, QMenu& base, int, int) {
    return appendItem(base, RgbSpaceCopy::resultCaption(1, Sp2XYZlist->Text().toStdString()));
}
bool Window1::XYZsp2box_ContextualMenuAction(TextField&, QAction* item) {
    return copyText(RgbSpaceCopy::resultText(captionOf(item)));
}

bool Window1::LabBox_ConstructContextualMenu(TextField& c, QMenu& base, int, int) {
    const int s = ControlIndex::of(&c) < 3 ? 0 : 1;
    const PopupMenu* list = s == 0 ? Sp1LabList : Sp2LabList;
    return appendItem(base, RgbSpaceCopy::labCaption(s, list->Text().toStdString()));
}
bool Window1::LabBox_ContextualMenuAction(TextField&, QAction* item) {
    return copyText(RgbSpaceCopy::labText(captionOf(item)));
}

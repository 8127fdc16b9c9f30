// The pop-up menus of every tool window: a row wider than its box is shown
// cut with "…" and whole in the tooltip; a row that fits is shown whole. The
// ISO 3664 test selector's "T1: Transparencies (direct viewing)" is one cut.
#include "app/widgets/cut_text.h"
#include "app/widgets/popup_menu.h"
#include "walk/walk_fixture.h"

using namespace AppTestSupport;

namespace {

class CutTexts : public WalkSupport::Walk {};

TEST_F(CutTexts, EveryPopupRowIsWholeOrCutWithAnEllipsisAndWholeInItsTooltip) {
    int cut = 0;
    bool transparencies = false;
    for (int row = 0; row < ToolTable::kTools; ++row) {
        ToolWindow& w = ToolTable::window(row);
        w.show();
        processEvents();
        for (PopupMenu* menu : w.findChildren<PopupMenu*>()) {
            if (!menu->isVisibleTo(&w)) continue;
            const int was = menu->currentIndex();
            for (int i = 0; i < menu->count(); ++i) {
                menu->setCurrentIndex(i);
                QString shown, whole;
                ASSERT_TRUE(CutText::texts(*menu, shown, whole));
                const std::string where = w.windowTitle().toStdString() + " / " + whole.toStdString();
                EXPECT_EQ(whole, menu->currentText()) << where;
                if (shown == whole) {
                    EXPECT_EQ(CutText::toolTip(*menu), menu->toolTip()) << where;
                    continue;
                }
                ++cut;
                EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << where;
                EXPECT_TRUE(CutText::toolTip(*menu).startsWith(whole)) << where;
                if (whole == QLatin1String("T1: Transparencies (direct viewing)")) transparencies = true;
            }
            menu->setCurrentIndex(was);
        }
        closeAllWindows();
    }
    EXPECT_TRUE(transparencies) << "the ISO 3664 test selector's row is cut";
    EXPECT_GT(cut, 0);
}

}  // namespace

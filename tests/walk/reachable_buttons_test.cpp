// Every button of every window can be reached on a small and a large
// screen: after "Open all tool windows" with CRI at its tallest (the TM-30
// pane), and after Tools > Arrange, each button lies on the screen's
// available area, scrolled into view where its window scrolls.
#include <QAbstractButton>
#include <QScrollArea>
#include <QScrollBar>

#include "app/screens.h"
#include "tools/cri/cri_window.h"
#include "walk/walk_fixture.h"

using namespace AppTestSupport;

namespace {

struct ScreenSize {
    int width, height;
};

class ReachableButtons : public WalkSupport::Walk, public ::testing::WithParamInterface<ScreenSize> {
protected:
    QRect area() const { return QRect(0, 0, GetParam().width, GetParam().height); }

    // The buttons of every shown program window that lie off the screen,
    // each named with its window.
    std::vector<std::string> unreachable(const std::string& when) {
        std::vector<std::string> out;
        for (QWidget* w : WindowRegistry::instance().windows()) {
            if (!w || !w->isVisible()) continue;
            const std::string window = w->windowTitle().toStdString();
            if (!area().contains(w->frameGeometry()))
                out.push_back(when + ": window " + window + " at " + text(w->frameGeometry()));
            auto* scroll = w->findChild<QScrollArea*>(QStringLiteral("contentScroll"));
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
                if (!b->isVisibleTo(w) || b->width() <= 0 || b->height() <= 0) continue;
                if (scroll && scroll->widget()->isAncestorOf(b)) scroll->ensureWidgetVisible(b, 0, 0);
                const QRect global(b->mapToGlobal(QPoint(0, 0)), b->size());
                bool shown = area().contains(global);
                if (scroll && scroll->widget()->isAncestorOf(b))
                    shown = shown && QRect(scroll->viewport()->mapToGlobal(QPoint(0, 0)), scroll->viewport()->size())
                                         .contains(global);
                if (!shown)
                    out.push_back(when + ": " + window + " / \"" + b->text().toStdString() + "\" " +
                                  b->objectName().toStdString() + " at " + text(global));
            }
            if (scroll) {  // back at the top left, as the user left it
                scroll->horizontalScrollBar()->setValue(0);
                scroll->verticalScrollBar()->setValue(0);
            }
        }
        return out;
    }

    static std::string text(const QRect& r) {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
               std::to_string(r.height());
    }

    // CRI with the TM-30 pane above the tallest lower pane.
    static void tallestCri() {
        CRI& cri = CRI::instance();
        PopupMenu& upper = *cri.MetricMenu[0];
        upper.setListIndex(upper.findText(CRI::kMetricTM30, Qt::MatchExactly));
        PopupMenu& lower = *cri.MetricMenu[1];
        int tallest = 0, row = 0;
        for (int i = 0; i < lower.count(); ++i) {
            lower.setListIndex(i);
            if (cri.contentHeight() > tallest) {
                tallest = cri.contentHeight();
                row = i;
            }
        }
        lower.setListIndex(row);
        processEvents();
    }
};

TEST_P(ReachableButtons, AfterOpenAllAndAfterArrange) {
    Screens::setOverride(std::vector<Screens::Screen>{{0, 0, GetParam().width, GetParam().height, GetParam().width}});
    top().show();
    app()._ToolsOpenAll_Action();
    processEvents();
    tallestCri();
    std::vector<std::string> off = unreachable("opened");
    App::ArrangeAllWindows();
    processEvents();
    for (const std::string& s : unreachable("arranged")) off.push_back(s);
    std::string all;
    for (const std::string& s : off) all += s + "\n";
    EXPECT_TRUE(off.empty()) << GetParam().width << "x" << GetParam().height << "\n" << all;
    // The windows were all looked at.
    int shown = 0;
    for (int row = 0; row < ToolTable::kTools; ++row)
        if (ToolTable::existing(row) && ToolTable::existing(row)->isVisible()) ++shown;
    EXPECT_EQ(shown, ToolTable::kTools);
}

INSTANTIATE_TEST_SUITE_P(Screens, ReachableButtons, ::testing::Values(ScreenSize{1366, 768}, ScreenSize{1920, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace

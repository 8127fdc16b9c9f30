// Rectangles, lines, canvases, page panels and control arrays of the kit.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "app/widgets/canvas.h"
#include "app/widgets/contextual_menu.h"
#include "app/widgets/control_array.h"
#include "app/widgets/line_control.h"
#include "app/widgets/page_panel.h"
#include "app/widgets/rectangle_box.h"
#include "kit_support.h"

namespace {

using KitTest::Host;

TEST(ControlArray, MembersKeepTheirNumbersAndGapsFindNothing) {
    QWidget parent;
    ControlArray<QLabel> labels;
    for (int i : {1, 2, 3, 5, 6}) labels.add(i, new QLabel(&parent));
    EXPECT_EQ(labels.size(), 5u);
    EXPECT_EQ(labels.at(0), nullptr);
    EXPECT_EQ(labels[4], nullptr);
    EXPECT_FALSE(labels.has(4));
    ASSERT_NE(labels[5], nullptr);
    EXPECT_EQ(ControlIndex::of(labels[5]), 5) << "a member carries its number";
    EXPECT_EQ(labels.indexes(), (std::vector<int>{1, 2, 3, 5, 6}));
    QLabel single(&parent);
    EXPECT_EQ(ControlIndex::of(&single), -1);
}

TEST(RectangleBox, FillsAndDrawsItsTwoBorderColoursAndCarriesItsChildren) {
    Host host;
    RectangleBox r(&host);
    r.setGeometry(20, 30, 60, 40);
    r.setFillColor(QColor(10, 200, 10));
    r.setTopLeftColor(QColor(255, 0, 0));
    r.setBottomRightColor(QColor(0, 0, 255));
    r.setBorderWidth(2);
    const QImage shot = KitTest::grab(r);
    EXPECT_EQ(shot.pixelColor(30, 20), QColor(10, 200, 10));
    EXPECT_EQ(shot.pixelColor(0, 20), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(1, 20), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(30, 0), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(59, 20), QColor(0, 0, 255));
    EXPECT_EQ(shot.pixelColor(30, 39), QColor(0, 0, 255));
    EXPECT_EQ(shot.pixelColor(30, 2), QColor(10, 200, 10));

    QLabel child("x", &r);
    child.setGeometry(10, 5, 20, 10);
    r.move(-56, 30);  // the frame moves 76 points left
    EXPECT_EQ(child.mapTo(&host, QPoint(0, 0)), QPoint(-46, 35)) << "the child keeps its offset";
    r.hide();
    EXPECT_FALSE(child.isVisibleTo(&host));
}

TEST(LineControl, CoversItsEndPointsAndPaintsTheLine) {
    Host host;
    host.setStyleSheet("background: white");
    LineControl line(&host);
    line.setPoints(204, 36, 204, 43);
    EXPECT_EQ(line.geometry(), QRect(204, 36, 1, 8));
    line.setPoints(160, 43, 204, 43);
    EXPECT_EQ(line.geometry(), QRect(160, 43, 45, 1));
    line.setY1(40);  // one end point at a time, as the framework sets them
    EXPECT_EQ(line.Y1(), 40);
    EXPECT_EQ(line.geometry(), QRect(160, 40, 45, 4));
    line.setPoints(10, 10, 10, 20);
    line.setBorderWidth(2);
    line.setBorderColor(QColor(0, 0, 0));
    const QImage shot = KitTest::grab(line);
    EXPECT_EQ(shot.size(), QSize(2, 12));
    EXPECT_EQ(shot.pixelColor(0, 5), QColor(0, 0, 0));
    EXPECT_TRUE(line.testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST(Canvas, PaintsThroughItsOwnerAndTheMouseDownDecidesTheRest) {
    Host host;
    Canvas c(&host);
    c.setGeometry(0, 0, 50, 40);
    c.show();
    KitTest::Events ev;
    c.Paint = [&](QPainter& g, const QRegion&) { g.fillRect(0, 0, 50, 40, QColor(1, 2, 3)); };
    EXPECT_EQ(KitTest::grab(c).pixelColor(25, 20), QColor(1, 2, 3));

    bool follow = false;
    c.MouseDown = [&](int x, int y) {
        ev("down " + std::to_string(x) + "," + std::to_string(y));
        return follow;
    };
    c.MouseDrag = [&](int, int) { ev("drag"); };
    c.MouseUp = [&](int x, int y) { ev("up " + std::to_string(x) + "," + std::to_string(y)); };
    c.MouseMove = [&](int, int) { ev("move"); };
    QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(5, 6));
    follow = true;
    QTest::mousePress(&c, Qt::LeftButton, {}, QPoint(5, 6));
    QMouseEvent drag(QEvent::MouseMove, QPointF(8, 9), c.mapToGlobal(QPointF(8, 9)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(&c, &drag);
    QTest::mouseRelease(&c, Qt::LeftButton, {}, QPoint(9, 9));
    QMouseEvent hover(QEvent::MouseMove, QPointF(3, 3), c.mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(&c, &hover);
    EXPECT_EQ(ev.seen, (std::vector<std::string>{"down 5,6", "down 5,6", "drag", "up 9,9", "move"}));
}

TEST(Canvas, ContextualClickBuildsTheMenuOnRequestOrSuppressesIt) {
    Host host;
    Canvas c(&host);
    c.setGeometry(0, 0, 50, 40);
    c.show();
    int downs = 0, built = 0;
    QString chosen;
    bool offer = false;
    c.MouseDown = [&](int, int) { return ++downs, false; };
    c.menu.ConstructContextualMenu = [&](QMenu& m, int x, int y) {
        ++built;
        EXPECT_EQ(QPoint(x, y), QPoint(7, 8));
        if (offer) m.addAction("Paste");
        return offer;
    };
    c.menu.ContextualMenuAction = [&](QAction* a) { return chosen = a->text(), true; };
    ContextualMenu::setChooser([](QMenu& m) { return m.actions().value(0); });
    QTest::mouseClick(&c, Qt::RightButton, {}, QPoint(7, 8));
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(chosen.isEmpty()) << "a handler answering false shows no menu";
    offer = true;
    QTest::mouseClick(&c, Qt::LeftButton, Qt::ControlModifier, QPoint(7, 8));
    EXPECT_EQ(chosen, "Paste") << "Ctrl-click is a contextual click too";
    EXPECT_EQ(downs, 0) << "contextual clicks do not reach MouseDown";
    ContextualMenu::setChooser({});
}

TEST(PagePanel, ChangeOnlyOnARealChangeAndAtOnce) {
    Host host;
    PagePanel panel(3, &host);
    panel.setGeometry(0, 40, 235, 300);
    QLabel onPage2("x", panel.page(2));
    panel.show();
    int changes = 0, seenInHandler = -1;
    QObject::connect(&panel, &PagePanel::Change, [&] {
        ++changes;
        seenInHandler = panel.Value();
    });
    EXPECT_EQ(panel.Value(), 0);
    EXPECT_FALSE(onPage2.isVisibleTo(&host)) << "only the selected page shows";
    EXPECT_FALSE(onPage2.isHidden()) << "the control's own visibility stays on";
    panel.setValue(0);
    EXPECT_EQ(changes, 0);
    panel.setValue(2);
    EXPECT_EQ(changes, 1) << "raised inside the setter";
    EXPECT_EQ(seenInHandler, 2);
    EXPECT_TRUE(onPage2.isVisibleTo(&host));
    EXPECT_EQ(panel.page(2)->geometry(), QRect(0, 0, 235, 300));
    panel.setValue(3);
    panel.setValue(-1);
    EXPECT_EQ(panel.Value(), 2) << "a page that does not exist is ignored";
    EXPECT_EQ(changes, 1);
}

}  // namespace

// Text fields, pop-up menus, check boxes, radio buttons and scroll bars of
// the kit: which writes raise their events, as the framework raised them.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "app/widgets/check_box.h"
#include "app/widgets/contextual_menu.h"
#include "app/widgets/layout_fonts.h"
#include "app/widgets/popup_menu.h"
#include "app/widgets/radio_button.h"
#include "app/widgets/scroll_bar.h"
#include "app/widgets/text_field.h"
#include "kit_support.h"

namespace {

using KitTest::Host;

TEST(TextField, CodeWritesRaiseTextChangeOnChangeOrAlways) {
    Host host;
    TextField t(&host);
    QSignalSpy change(&t, &TextField::TextChange);
    t.setText("12");
    t.setText("12");
    EXPECT_EQ(change.count(), 1) << "setText: only a real change";
    t.writeText("12");
    EXPECT_EQ(change.count(), 2) << "writeText: also without a change";
    t.writeText("");
    EXPECT_EQ(change.count(), 3);
    EXPECT_EQ(t.Text(), "");
}

TEST(TextField, TypingRaisesTextChangePerKeyAndTheLimitRefusesMore) {
    Host host;
    TextField t(&host);
    t.setLimitText(3);
    t.show();
    t.setFocus();
    QSignalSpy change(&t, &TextField::TextChange);
    QTest::keyClicks(&t, "2550");
    EXPECT_EQ(t.Text(), "255") << "the fourth character is refused";
    EXPECT_EQ(change.count(), 3);

    TextField ro(&host);
    ro.setReadOnly(true);
    ro.setText("1.5");
    ro.show();
    ro.setFocus();
    QTest::keyClicks(&ro, "9");
    EXPECT_EQ(ro.Text(), "1.5") << "read-only boxes take no typing";
}

TEST(TextField, KeyDownSeesKeysFirstAndReturnIsACarriageReturn) {
    Host host;
    TextField t(&host);
    t.show();
    t.setFocus();
    QStringList keys;
    t.KeyDown = [&](const QString& k) {
        keys << k;
        return k == "\r" || k == "x";
    };
    QTest::keyClicks(&t, "1x2");
    QTest::keyClick(&t, Qt::Key_Return);
    EXPECT_EQ(keys, (QStringList{"1", "x", "2", "\r"}));
    EXPECT_EQ(t.Text(), "12") << "consumed keys are not typed";
}

TEST(TextField, FocusEventsAndSelectionInTheFrameworksTerms) {
    Host host;
    TextField a(&host), b(&host);
    a.setGeometry(0, 0, 50, 25);
    b.setGeometry(0, 30, 50, 25);
    QSignalSpy got(&a, &TextField::GotFocus), lost(&a, &TextField::LostFocus);
    a.setText("128");
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason), out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&a, &in);
    QApplication::sendEvent(&a, &out);
    EXPECT_EQ(got.count(), 1);
    EXPECT_EQ(lost.count(), 1);
    a.selectAll();
    EXPECT_EQ(a.SelStart(), 0);
    EXPECT_EQ(a.SelLength(), 3);
    a.setSelLength(0);
    EXPECT_EQ(a.SelLength(), 0);
    EXPECT_EQ(a.Text(), "128");
    a.setText("");
    a.selectAll();
    EXPECT_EQ(a.SelStart(), 0);
    EXPECT_EQ(a.SelLength(), 0);
}

TEST(TextField, ContextualMenuGoesToItsHandlers) {
    Host host;
    TextField t(&host);
    t.show();
    QString chosen;
    t.menu.ConstructContextualMenu = [](QMenu& m, int, int) {
        m.addAction("Copy DeltaE*");
        return true;
    };
    t.menu.ContextualMenuAction = [&](QAction* a) { return chosen = a->text(), true; };
    ContextualMenu::setChooser([](QMenu& m) { return m.actions().value(0); });
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(3, 3), t.mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(&t, &e);
    ContextualMenu::setChooser({});
    EXPECT_EQ(chosen, "Copy DeltaE*");
}

TEST(TextField, ColoursHoldUnderTheCompactStyle) {
    Host host;
    LayoutFonts::applyCompactStyle(host);
    TextField t(&host);
    t.setGeometry(0, 0, 46, 25);
    t.setBackgroundColor(QColor(0xF7, 0x5F, 0x64));
    t.setTextColor(Qt::black);
    t.show();
    EXPECT_EQ(KitTest::grab(t).pixelColor(5, 12), QColor(0xF7, 0x5F, 0x64));
    EXPECT_EQ(t.BackgroundColor(), QColor(0xF7, 0x5F, 0x64));
}

TEST(PopupMenu, FillingIsSilentAndACodeSelectionRaisesChange) {
    Host host;
    PopupMenu p(&host);
    QSignalSpy change(&p, &PopupMenu::Change);
    p.AddRow("L*a*b*");
    p.AddRow("L*u*v*");
    EXPECT_EQ(change.count(), 0) << "adding the first row raises nothing";
    EXPECT_EQ(p.ListIndex(), -1) << "and selects nothing";
    EXPECT_EQ(p.ListCount(), 2);
    p.setListIndex(1);
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(p.Text(), "L*u*v*");
    p.setListIndex(1);
    EXPECT_EQ(change.count(), 2) << "selecting the selected row raises Change too";
    p.setCurrentIndex(0);  // as the user's choice reaches the combo box
    EXPECT_EQ(change.count(), 3);
    p.DeleteAllRows();
    EXPECT_EQ(change.count(), 3) << "emptying is silent";
    EXPECT_EQ(p.ListIndex(), -1);
}

TEST(CheckBox, ActsOnEveryChangeOfValueByCodeOrUser) {
    Host host;
    CheckBox c(&host);
    c.setText("L*a*b* / L*u*v* input");
    c.show();
    QSignalSpy action(&c, &CheckBox::Action);
    c.setValue(true);
    c.setValue(true);
    EXPECT_EQ(action.count(), 1);
    c.setEnabled(false);
    c.setValue(false);
    EXPECT_EQ(action.count(), 2) << "a disabled box still raises; its handler decides";
    c.setEnabled(true);
    QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(5, c.height() / 2));
    EXPECT_TRUE(c.Value());
    EXPECT_EQ(action.count(), 3);
}

TEST(RadioButton, OneParentIsOneSetThatCodeCanClear) {
    Host host;
    QWidget groupA(&host), groupB(&host);
    groupA.setGeometry(0, 0, 200, 30);
    groupB.setGeometry(0, 40, 200, 30);
    RadioButton a1(&groupA), a2(&groupA), b1(&groupB);
    a2.setGeometry(100, 0, 60, 20);
    b1.setValue(true);
    QSignalSpy a1Action(&a1, &RadioButton::Action), a2Action(&a2, &RadioButton::Action);
    a1.setValue(true);
    EXPECT_EQ(a1Action.count(), 1);
    QTest::mouseClick(&a2, Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_TRUE(a2.Value());
    EXPECT_FALSE(a1.Value()) << "turning one on turns the others of its parent off";
    EXPECT_TRUE(b1.Value()) << "another parent's set is untouched";
    EXPECT_EQ(a2Action.count(), 1);
    QTest::mouseClick(&a2, Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_TRUE(a2.Value()) << "a click never turns a radio button off";
    EXPECT_EQ(a2Action.count(), 1);
    a2.setValue(false);
    EXPECT_FALSE(a1.Value());
    EXPECT_FALSE(a2.Value()) << "neither selected";
}

TEST(ScrollBar, ValueChangedOnChangesAndWheelInFrameworkSteps) {
    Host host;
    ScrollBar s(Qt::Vertical, &host);
    s.setRange(0, 255);
    s.setLineStep(1);
    s.setPageStep(10);
    s.setGeometry(10, 10, 22, 220);
    s.show();
    QSignalSpy changed(&s, &ScrollBar::ValueChanged);
    s.setValue(20);
    s.setValue(20);
    EXPECT_EQ(changed.count(), 1);

    EXPECT_EQ(ScrollBar::wheelSteps(-120), 4) << "one notch toward the user: 4 steps down";
    EXPECT_EQ(ScrollBar::wheelSteps(120), -4);
    std::vector<int> deltas;
    bool consume = true;
    s.MouseWheel = [&](int, int, int, int dy) {
        deltas.push_back(dy);
        return consume;
    };
    QWheelEvent down(QPointF(5, 5), s.mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton, {},
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(&s, &down);
    EXPECT_EQ(s.Value(), 20) << "a consumed turn leaves the value";
    consume = false;
    QApplication::sendEvent(&s, &down);
    EXPECT_NE(s.Value(), 20) << "otherwise the bar scrolls itself";
    EXPECT_EQ(deltas, (std::vector<int>{4, 4}));
}

// Mended fault: a bar that lies across moved against its arrow keys (the
// framework's scroll bar takes Right as a step back). Across, the keys move
// it as they point, mirrored right to left; upright it keeps the framework's
// keys (Up toward its top, the position's low end).
TEST(ScrollBar, TheArrowKeysMoveItAsTheyPoint) {
    Host host;
    const struct {
        Qt::Orientation orientation;
        Qt::LayoutDirection direction;
        Qt::Key key;
        int moved;  // from 50, with steps of 1 and pages of 10
    } cases[] = {{Qt::Horizontal, Qt::LeftToRight, Qt::Key_Right, 1},  {Qt::Horizontal, Qt::LeftToRight, Qt::Key_Left, -1},
                 {Qt::Horizontal, Qt::LeftToRight, Qt::Key_Up, 1},     {Qt::Horizontal, Qt::LeftToRight, Qt::Key_Down, -1},
                 {Qt::Horizontal, Qt::LeftToRight, Qt::Key_PageUp, 10}, {Qt::Horizontal, Qt::LeftToRight, Qt::Key_PageDown, -10},
                 {Qt::Horizontal, Qt::LeftToRight, Qt::Key_End, 50},   {Qt::Horizontal, Qt::LeftToRight, Qt::Key_Home, -50},
                 {Qt::Horizontal, Qt::RightToLeft, Qt::Key_Right, -1}, {Qt::Horizontal, Qt::RightToLeft, Qt::Key_Left, 1},
                 {Qt::Vertical, Qt::LeftToRight, Qt::Key_Down, 1},     {Qt::Vertical, Qt::LeftToRight, Qt::Key_Up, -1},
                 {Qt::Vertical, Qt::LeftToRight, Qt::Key_PageDown, 10}};
    for (const auto& c : cases) {
        ScrollBar bar(c.orientation, &host);
        bar.setLayoutDirection(c.direction);
        bar.setRange(0, 100);
        bar.setLineStep(1);
        bar.setPageStep(10);
        bar.setValue(50);
        bar.setFocusPolicy(Qt::StrongFocus);
        bar.show();
        QTest::keyClick(&bar, c.key);
        EXPECT_EQ(bar.Value(), 50 + c.moved) << (c.orientation == Qt::Horizontal ? "across" : "upright")
                                             << (c.direction == Qt::RightToLeft ? ", right to left" : "") << ", key "
                                             << QKeySequence(c.key).toString().toStdString();
    }
}

}  // namespace

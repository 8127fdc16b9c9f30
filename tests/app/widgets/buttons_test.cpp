// Bevel buttons, up-down arrows and ovals of the widget kit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "app/widgets/bevel_button.h"
#include "app/widgets/contextual_menu.h"
#include "app/widgets/oval.h"
#include "app/widgets/up_down_arrows.h"
#include "kit_support.h"
#include "support/menu_keys.h"

namespace {

using KitTest::Host;

struct ChooserScope {
    explicit ChooserScope(ContextualMenu::Chooser c) { ContextualMenu::setChooser(std::move(c)); }
    ~ChooserScope() { ContextualMenu::setChooser({}); }
};

TEST(BevelButton, PushButtonRaisesActionPerClickAndNeverStaysPressed) {
    Host host;
    BevelButton b(&host);
    b.setGeometry(10, 10, 80, 21);
    b.show();
    QSignalSpy action(&b, &BevelButton::Action);
    QTest::mouseClick(&b, Qt::LeftButton);
    QTest::mouseClick(&b, Qt::LeftButton);
    EXPECT_EQ(action.count(), 2);
    EXPECT_FALSE(b.Value());
    b.setValue(true);
    EXPECT_FALSE(b.Value()) << "a push button has no pressed state";
    EXPECT_EQ(b.focusPolicy(), Qt::NoFocus);
}

TEST(BevelButton, StickyButtonStaysPressedOnceClicked) {
    Host host;
    BevelButton b(&host);
    b.setButtonType(BevelButton::Sticky);
    b.setGeometry(10, 10, 80, 21);
    b.show();
    QSignalSpy action(&b, &BevelButton::Action);
    QTest::mouseClick(&b, Qt::LeftButton);
    EXPECT_TRUE(b.Value());
    QTest::mouseClick(&b, Qt::LeftButton);
    EXPECT_TRUE(b.Value()) << "a second click does not release it";
    EXPECT_EQ(action.count(), 2);
    b.setValue(false);
    EXPECT_FALSE(b.Value());
    EXPECT_EQ(action.count(), 2) << "code sets the value silently";
}

TEST(BevelButton, MenuButtonKeepsTheChosenRowAndRaisesActionOnTheChoiceOnly) {
    Host host;
    BevelButton b(&host);
    b.setMenuStyle(BevelButton::MenuAtRight);
    b.setGeometry(10, 10, 88, 28);
    b.show();
    QSignalSpy action(&b, &BevelButton::Action);
    QStringList offered;
    ChooserScope chooser([&](QMenu& m) -> QAction* {
        for (QAction* a : m.actions()) offered << a->text();
        return m.actions().size() > 1 ? m.actions().at(1) : nullptr;
    });

    QTest::mouseClick(&b, Qt::LeftButton);
    EXPECT_EQ(action.count(), 0) << "no rows: no menu, no Action";
    EXPECT_EQ(b.MenuValue(), -1);

    b.AddRow("Space #1");
    b.AddRow("Deck #1");
    EXPECT_EQ(b.RowCount(), 2);
    EXPECT_EQ(b.List(1), "Deck #1");
    QTest::mouseClick(&b, Qt::LeftButton);
    EXPECT_EQ(offered, (QStringList{"Space #1", "Deck #1"}));
    EXPECT_EQ(b.MenuValue(), 1);
    EXPECT_EQ(action.count(), 1);

    b.setMenuValue(0);
    b.setCaption("Space #1");
    EXPECT_EQ(action.count(), 1) << "code sets menu value and caption silently";
    b.DeleteAllRows();
    EXPECT_EQ(b.RowCount(), 0);
    EXPECT_EQ(b.MenuValue(), -1);
}

// Mended fault: a menu button took no keys, so its rows could be chosen
// only by the mouse. Tab gives it the keys; Space, Return, Enter, F4 and
// Alt+Down or Alt+Up open its menu on the chosen row, Down and Return take
// the next row; Escape closes the menu and changes nothing.
TEST(BevelButton, MenuButtonIsReachedByTabAndItsMenuChosenByTheKeys) {
    Host host;
    QPushButton before("Before", &host);
    before.setGeometry(10, 10, 80, 22);
    BevelButton b(&host);
    b.setMenuStyle(BevelButton::MenuAtBottom);
    b.setGeometry(10, 40, 124, 21);
    for (const char* row : {"DeltaE*ab", "DeltaE*uv", "CIE94"}) b.AddRow(row);
    b.setMenuValue(0);
    before.show();
    b.show();
    QSignalSpy action(&b, &BevelButton::Action);
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    before.setFocus(Qt::OtherFocusReason);
    QTest::keyClick(host.windowHandle(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &b) << "Tab reaches the menu button";

    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool choose;  // Down, Return in the menu; else Escape
    } cases[] = {{Qt::Key_Space, {}, true},           {Qt::Key_Return, {}, true},
                 {Qt::Key_Enter, Qt::KeypadModifier, true}, {Qt::Key_F4, {}, true},
                 {Qt::Key_Down, Qt::AltModifier, true},  {Qt::Key_Up, Qt::AltModifier, true},
                 {Qt::Key_Space, {}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        const int from = b.MenuValue();
        const int actions = int(action.count());
        const TestSupport::MenuKeys seen =
            TestSupport::keysInMenu(b, c.key, c.modifiers,
                                    c.choose ? std::vector{Qt::Key_Down, Qt::Key_Return} : std::vector{Qt::Key_Escape});
        ASSERT_TRUE(seen.opened) << "the key opens the menu";
        EXPECT_EQ(seen.active, b.List(from)) << "the menu opens on the chosen row";
        EXPECT_EQ(b.MenuValue(), c.choose ? (from + 1) % 3 : from);
        EXPECT_EQ(int(action.count()), actions + (c.choose ? 1 : 0));
        EXPECT_EQ(QApplication::focusWidget(), &b) << "the keys stay on the button";
    }
}

TEST(BevelButton, PictureFaceFillsTheButtonUnderItsBoldCaption) {
    Host host;
    BevelButton b(&host);
    b.setGeometry(0, 0, 45, 21);
    b.setCaption("GO !");
    b.setBold(true);
    EXPECT_TRUE(b.font().bold());
    QImage face(45, 21, QImage::Format_RGB32);
    face.fill(QColor(255, 0, 0));
    b.setIcon(face);
    const QImage shot = KitTest::grab(b);
    EXPECT_EQ(shot.pixelColor(5, 10), QColor(255, 0, 0)) << "the face shows inside the bevel";
    bool dark = false;  // caption pixels in the middle
    for (int x = 12; x < 33; ++x)
        for (int y = 5; y < 16; ++y) dark |= qGray(shot.pixel(x, y)) < 60;
    EXPECT_TRUE(dark);
}

// Mended fault: a button whose picture face lets the window through (a
// file dialog's Up and New Folder) showed the keys by black dots alone,
// which vanished on a dark desktop's window and the high-contrast one's
// black. Its focus frame now changes at 3:1 or more at least a quarter of
// a frame's length of pixels (the dots' share) on a light window and on
// dark ones.
TEST(BevelButton, TheFocusFrameShowsOnAPictureFaceOverALightAndADarkWindow) {
    for (const QColor& window : {QColor(0xef, 0xef, 0xef), QColor(0x30, 0x2f, 0x2e), QColor(Qt::black)}) {
        SCOPED_TRACE(window.name().toStdString());
        Host host;
        QPalette palette = host.palette();
        palette.setColor(QPalette::Window, window);
        host.setPalette(palette);
        QPushButton before("Before", &host);
        before.setGeometry(10, 10, 80, 22);
        BevelButton b(&host);
        b.setGeometry(10, 40, 41, 41);
        b.setFocusPolicy(Qt::TabFocus);
        QImage face(35, 35, QImage::Format_ARGB32_Premultiplied);
        face.fill(Qt::transparent);
        b.setIcon(face);
        before.show();
        b.show();
        host.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
        before.setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return before.hasFocus(); }));
        const QImage without = KitTest::grab(b);
        b.setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return b.hasFocus(); }));
        const QImage with = KitTest::grab(b);
        ASSERT_EQ(with.size(), without.size());
        // The pixels of the button that change at 3:1 or more, beside the
        // length of a frame inside its bevel.
        const auto lum = [](const QColor& k) {
            const auto ch = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * ch(k.redF()) + 0.7152 * ch(k.greenF()) + 0.0722 * ch(k.blueF());
        };
        const int line = 4 * (with.width() - 5);
        int seen = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x) {
                const double la = lum(with.pixelColor(x, y)), lc = lum(without.pixelColor(x, y));
                if ((std::max(la, lc) + 0.05) / (std::min(la, lc) + 0.05) >= 3.0) ++seen;
            }
        EXPECT_GE(seen * 4, line) << seen << " pixels show the keys, beside a frame of " << line;
    }
}

TEST(UpDownArrows, UpperHalfRaisesUpAndLowerHalfDown) {
    Host host;
    UpDownArrows a(&host);
    a.setGeometry(10, 10, 13, 23);
    a.show();
    QSignalSpy up(&a, &UpDownArrows::Up), down(&a, &UpDownArrows::Down);
    QTest::mouseClick(&a, Qt::LeftButton, {}, QPoint(6, 3));
    QTest::mouseClick(&a, Qt::LeftButton, {}, QPoint(6, 20));
    QTest::mouseClick(&a, Qt::LeftButton, {}, QPoint(6, 19));
    EXPECT_EQ(up.count(), 1);
    EXPECT_EQ(down.count(), 2);
    EXPECT_EQ(a.focusPolicy(), Qt::NoFocus);
}

TEST(Oval, MouseDownDecidesWhetherMouseUpFollows) {
    Host host;
    Oval o(&host, QColor(0x79, 0xFF, 0xFF), QColor(0, 0, 255), 2);
    o.setGeometry(10, 10, 13, 13);
    o.setToolTip("tip");
    o.show();
    KitTest::Events ev;
    bool follow = false;
    o.MouseDown = [&](int x, int y) {
        ev("down " + std::to_string(x) + "," + std::to_string(y));
        return follow;
    };
    o.MouseUp = [&](int, int) { ev("up"); };
    QTest::mouseClick(&o, Qt::LeftButton, {}, QPoint(6, 7));
    follow = true;
    QTest::mouseClick(&o, Qt::LeftButton, {}, QPoint(6, 7));
    EXPECT_EQ(ev.seen, (std::vector<std::string>{"down 6,7", "down 6,7", "up"}));
    EXPECT_FALSE(o.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(o.toolTip(), "tip");
    const QImage shot = KitTest::grab(o);
    EXPECT_EQ(shot.pixelColor(6, 6), QColor(0x79, 0xFF, 0xFF));
}

}  // namespace

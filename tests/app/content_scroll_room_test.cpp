// A dialog laid out by its controls' own places (no layout) that needs more
// than its screen's work area scrolls its controls (app/content_scroll_room.h),
// as every dialog is kept on its screen (app/dialog_on_screen.h): scrolled
// down only, it has room across for its controls beside the scroll bar, and
// its own code's later size is taken, the scrolling measured anew.
#include <gtest/gtest.h>

#include <QDialog>
#include <QApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <string>

#include "app/dialog_on_screen.h"
#include "support/screen_set_to.h"

namespace {

using TestSupport::ScreenSetTo;

#define SKIP_UNLESS_OFFSCREEN()                                                              \
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))                     \
    GTEST_SKIP() << "the test sets the screen's size, which a display and its window manager hold"

// A dialog of the size (fixed, or only as its code resized it) with a box at
// its top-left corner and a button at its bottom-right one, kept on its screen.
struct Placed {
    std::unique_ptr<QDialog> dialog = std::make_unique<QDialog>();
    QLineEdit* box = new QLineEdit(dialog.get());
    QPushButton* button = new QPushButton(QStringLiteral("OK"), dialog.get());
};

std::unique_ptr<Placed> placed(const QSize& size, bool fixed) {
    auto p = std::make_unique<Placed>();
    p->box->setGeometry(10, 10, 200, 30);
    p->button->setGeometry(size.width() - 110, size.height() - 40, 100, 30);
    if (fixed) p->dialog->setFixedSize(size);
    else p->dialog->resize(size);
    DialogOnScreen::keep(*p->dialog);
    return p;
}

QScrollArea* scrollOf(QDialog& d) {
    return d.findChild<QScrollArea*>(QStringLiteral("dialogContentScroll"), Qt::FindDirectChildrenOnly);
}

std::string text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// Whether the dialog lies on the area and scrolls its controls with the
// scroll bars named shown, and no other.
bool scrolls(QDialog& d, const QRect& area, bool down, bool across) {
    QScrollArea* scroll = scrollOf(d);
    return scroll && area.contains(d.frameGeometry()) && scroll->verticalScrollBar()->isVisible() == down &&
           scroll->horizontalScrollBar()->isVisible() == across;
}

std::string state(QDialog& d) {
    QScrollArea* scroll = scrollOf(d);
    std::string s = "the dialog at " + text(d.frameGeometry());
    if (!scroll) return s + ", no scroll area";
    return s + ", its view " + std::to_string(scroll->viewport()->width()) + "x" +
           std::to_string(scroll->viewport()->height()) + (scroll->verticalScrollBar()->isVisible() ? ", down" : "") +
           (scroll->horizontalScrollBar()->isVisible() ? ", across" : "");
}

// Taller than the work area and narrower: scrolled down only, every
// control whole across beside the scroll bar; and the control with the
// keys (the last of them) keeps them as the controls move into the scroll
// area.
TEST(ContentScrollRoom, ADialogTallerThanTheWorkAreaScrollsDownOnlyWithItsControlsWholeAcross) {
    SKIP_UNLESS_OFFSCREEN();
    const QRect area(0, 0, 1024, 400);
    for (const bool fixed : {true, false}) {
        SCOPED_TRACE(fixed ? "of a fixed size" : "of its code's size");
        ScreenSetTo screen;
        screen.set(QRect(0, 0, 1024, 768), area);
        const auto p = placed(QSize(500, 700), fixed);
        p->button->setFocus();
        p->dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(p->dialog.get()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return scrolls(*p->dialog, area, true, false); }, 10000))
            << state(*p->dialog);
        ASSERT_TRUE(scrollOf(*p->dialog));
        EXPECT_GE(scrollOf(*p->dialog)->viewport()->width(), 500) << state(*p->dialog);
        EXPECT_TRUE(QTest::qWaitFor([&] { return p->button->hasFocus(); }, 10000)) << "the button lost the keys";
    }
}

// Its own code's later size, one that fits, is taken: the controls
// scroll no more.
TEST(ContentScrollRoom, ADialogsOwnLaterSizeThatFitsIsTakenAndScrollsNoMore) {
    SKIP_UNLESS_OFFSCREEN();
    const QRect area(0, 0, 1024, 400);
    ScreenSetTo screen;
    screen.set(QRect(0, 0, 1024, 768), area);
    const auto p = placed(QSize(500, 700), true);
    p->dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p->dialog.get()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return scrolls(*p->dialog, area, true, false); }, 10000)) << state(*p->dialog);
    p->button->setGeometry(290, 160, 100, 30);
    p->dialog->setFixedSize(400, 200);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return p->dialog->size() == QSize(400, 200) && scrolls(*p->dialog, area, false, false); }, 10000))
        << state(*p->dialog);
}

// Whether the control lies whole in the scroll area's view.
bool wholeInView(QDialog& d, QWidget& control) {
    QScrollArea* scroll = scrollOf(d);
    return scroll && scroll->viewport()->rect().contains(
                         QRect(control.mapTo(scroll->viewport(), QPoint()), control.size()));
}

// The view shrunk after the control with the keys came into it (the work
// area made smaller, as the window manager's frame taken off it is): the
// control stays whole in view; one the person scrolled away from stays
// away. At 200 % under load the preferences' OK lay half under the view's
// foot, the title bar's height taken off after it took the keys.
TEST(ContentScrollRoom, TheControlWithTheKeysStaysInViewAsTheViewShrinks) {
    SKIP_UNLESS_OFFSCREEN();
    ScreenSetTo screen;
    screen.set(QRect(0, 0, 1024, 768), QRect(0, 0, 1024, 400));
    const auto p = placed(QSize(500, 700), true);
    p->dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p->dialog.get()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return scrolls(*p->dialog, QRect(0, 0, 1024, 400), true, false); }, 10000))
        << state(*p->dialog);
    p->dialog->activateWindow();
    p->button->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return p->button->hasFocus() && wholeInView(*p->dialog, *p->button); }, 10000))
        << "the button never came into view with the keys: " << state(*p->dialog);
    const QRect smaller(0, 0, 1024, 340);
    screen.set(QRect(0, 0, 1024, 768), smaller);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return smaller.contains(p->dialog->frameGeometry()) && wholeInView(*p->dialog, *p->button); }, 10000))
        << "the button with the keys is not whole in view: " << state(*p->dialog);
    // The keys given to the box as the view shrinks: the box stays in view.
    QScrollArea* scroll = scrollOf(*p->dialog);
    scroll->resize(scroll->width(), scroll->height() - 40);
    p->box->setFocus();
    bool given = false;
    QMetaObject::invokeMethod(qApp, [&given] { given = true; }, Qt::QueuedConnection);
    ASSERT_TRUE(QTest::qWaitFor([&] { return given; }, 10000));
    EXPECT_TRUE(wholeInView(*p->dialog, *p->box)) << "the view went back to the button the keys left";
    p->button->setFocus();
    // Scrolled to the top by the person, the keys still on the button.
    QScrollBar* down = scroll->verticalScrollBar();
    down->setValue(0);
    const int was = scroll->viewport()->height();
    const QRect smallest(0, 0, 1024, 250);
    screen.set(QRect(0, 0, 1024, 768), smallest);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return smallest.contains(p->dialog->frameGeometry()) && scroll->viewport()->height() < was; }, 10000))
        << state(*p->dialog);
    // What the resize queued has run once a call queued after it has.
    bool after = false;
    QMetaObject::invokeMethod(qApp, [&after] { after = true; }, Qt::QueuedConnection);
    ASSERT_TRUE(QTest::qWaitFor([&] { return after; }, 10000));
    EXPECT_EQ(down->value(), 0) << "the view was scrolled back to the button the person scrolled away from";
    EXPECT_TRUE(p->button->hasFocus());
}

}  // namespace

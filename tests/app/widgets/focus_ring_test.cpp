// The ring round the control with the keys (app/widgets/focus_ring.h) as
// the desktop changes under it while it shows: a new style (qt6ct sets its
// style anew whenever its settings change, a palette picked in it among
// them) and a new palette.
// Mended fault: the framework's frame hid as the control's style changed,
// so that after a palette picked in qt6ct while the program ran no control
// showed the keys until they moved.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusFrame>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "app/widgets/focus_ring.h"
#include "support/desktop_palettes.h"

namespace {

bool ringShownRound(const QWidget& control) {
    for (QWidget* w : QApplication::allWidgets())
        if (auto* f = qobject_cast<QFocusFrame*>(w); f && f->widget() == &control && f->isVisible()) return true;
    return false;
}

TEST(FocusRing, StaysRoundTheControlWithTheKeysAsTheDesktopsStyleAndPaletteChange) {
    FocusRing::install();
    const QPalette palette = QApplication::palette();
    const QString style = QApplication::style()->name();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* other = new QPushButton(QStringLiteral("Other"));
    auto* button = new QPushButton(QStringLiteral("Button"));
    auto* tool = new QToolButton;
    tool->setText(QStringLiteral("Tool"));
    tool->setFocusPolicy(Qt::TabFocus);
    for (QWidget* w : {static_cast<QWidget*>(other), static_cast<QWidget*>(button), static_cast<QWidget*>(tool)}) layout->addWidget(w);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (QWidget* control : {static_cast<QWidget*>(button), static_cast<QWidget*>(tool)}) {
        SCOPED_TRACE(control->metaObject()->className());
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ringShownRound(*control); }, 10000));
        // As qt6ct changes the desktop: its style made anew, then its palette.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        EXPECT_TRUE(QTest::qWaitFor([&] { return ringShownRound(*control); }, 10000)) << "hidden by the new style";
        QApplication::setPalette(TestSupport::darkerPalette().palette);
        EXPECT_TRUE(QTest::qWaitFor([&] { return ringShownRound(*control); }, 10000)) << "hidden by the new palette";
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
        EXPECT_TRUE(QTest::qWaitFor([&] { return ringShownRound(*control); }, 10000)) << "hidden by a style of another kind";
        other->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !ringShownRound(*control); }, 10000));
    }
    QApplication::setStyle(QStyleFactory::create(style));
    QApplication::setPalette(palette);
}

}  // namespace

// The sign of a toolbar's "»" drawn from the button's palette: its colour
// the text colour of each palette the desktop hands the program, the
// disabled one when the button is disabled, drawn again as the palette
// changes while the toolbar shows; pointing left on a toolbar that runs
// right to left, and turned as the direction changes.
// Mended fault: the sign pointed right on a right-to-left toolbar, where
// "»" stands at the left end and the framework's own sign points left.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <map>

#include "app/widgets/more_sign.h"
#include "support/desktop_palettes.h"

using namespace TestSupport;

namespace {

// The colour most of the icon's opaque pixels show, in the mode.
QRgb inkOf(const QToolButton& button, QIcon::Mode mode) {
    const QImage image = button.icon().pixmap(QSize(32, 32), 1.0, mode).toImage().convertToFormat(QImage::Format_ARGB32);
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255) ++counts[image.pixel(x, y)];
    QRgb most = 0;
    int n = 0;
    for (const auto& [colour, count] : counts)
        if (count > n) {
            n = count;
            most = colour;
        }
    return most;
}

// A toolbar shown with the sign on its "»".
struct SignedBar {
    QToolBar bar;
    QToolButton* more = bar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    SignedBar() {
        if (more) new MoreSign(*more);
        bar.show();
    }
};

TEST(MoreSign, DrawnInTheButtonsTextColourOfEachPaletteAsThePaletteChanges) {
    const QPalette before = QApplication::palette();
    SignedBar signedBar;
    QToolButton* more = signedBar.more;
    ASSERT_NE(more, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&signedBar.bar));
    for (const DesktopPalette& p : {darkerPalette(), inverseHighContrastPalette(), standardPalette()}) {
        SCOPED_TRACE(p.name);
        QApplication::setPalette(p.palette);
        const QColor text = p.palette.color(QPalette::Active, QPalette::ButtonText);
        const QColor disabled = p.palette.color(QPalette::Disabled, QPalette::ButtonText);
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return inkOf(*more, QIcon::Normal) == text.rgb() && inkOf(*more, QIcon::Disabled) == disabled.rgb();
        }, 10000)) << QColor(inkOf(*more, QIcon::Normal)).name().toStdString() << " for "
                   << text.name().toStdString() << ", disabled "
                   << QColor(inkOf(*more, QIcon::Disabled)).name().toStdString() << " for "
                   << disabled.name().toStdString();
    }
    QApplication::setPalette(before);
}

// Which way the sign points (-1 left, 1 right, 0 neither): the side of
// its ink's middle where its chevrons' tips lie, the ink across its middle
// row, whose open ends lie above and below it.
int pointing(const QToolButton& button) {
    const QImage image = button.icon().pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    double sum = 0;
    int n = 0;
    for (int x = 0; x < image.width(); ++x)
        if (qAlpha(image.pixel(x, image.height() / 2)) > 128) {
            sum += x;
            ++n;
        }
    if (right < 0 || n == 0) return 0;
    const double tips = sum / n - (left + right) / 2.0;
    return tips > 1.0 ? 1 : tips < -1.0 ? -1 : 0;
}

// Under the darker palette, where the framework's own sign (grey) differs
// from the text colour: the sign drawn so whichever way the program and
// the toolbar run.
TEST(MoreSign, PointsTheWayTheToolbarRunsAndTurnsAsItsDirectionChanges) {
    const Qt::LayoutDirection before = QApplication::layoutDirection();
    const QPalette palette = QApplication::palette();
    const DesktopPalette darker = darkerPalette();
    QApplication::setPalette(darker.palette);
    const QRgb text = darker.palette.color(QPalette::Active, QPalette::ButtonText).rgb();
    for (const Qt::LayoutDirection started : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(started == Qt::RightToLeft ? "started right to left" : "started left to right");
        QApplication::setLayoutDirection(started);
        SignedBar signedBar;
        QToolButton* more = signedBar.more;
        ASSERT_NE(more, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&signedBar.bar));
        const auto drawn = [&](int way) {
            return QTest::qWaitFor([&] { return pointing(*more) == way && inkOf(*more, QIcon::Normal) == text; }, 10000);
        };
        const int first = started == Qt::RightToLeft ? -1 : 1;
        EXPECT_TRUE(drawn(first)) << pointing(*more) << " in " << QColor(inkOf(*more, QIcon::Normal)).name().toStdString();
        // The direction changed while it shows, the program's, then the
        // toolbar's own.
        QApplication::setLayoutDirection(started == Qt::RightToLeft ? Qt::LeftToRight : Qt::RightToLeft);
        EXPECT_TRUE(drawn(-first)) << pointing(*more) << " in " << QColor(inkOf(*more, QIcon::Normal)).name().toStdString();
        signedBar.bar.setLayoutDirection(started);
        EXPECT_TRUE(drawn(first)) << pointing(*more) << " in " << QColor(inkOf(*more, QIcon::Normal)).name().toStdString();
    }
    QApplication::setLayoutDirection(before);
    QApplication::setPalette(palette);
}

}  // namespace

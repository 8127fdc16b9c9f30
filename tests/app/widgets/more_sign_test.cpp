// The sign of a toolbar's "»" drawn from the button's palette: its colour
// the text colour of each palette the desktop hands the program, the
// disabled one when the button is disabled, drawn again as the palette
// changes while the toolbar shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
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

TEST(MoreSign, DrawnInTheButtonsTextColourOfEachPaletteAsThePaletteChanges) {
    const QPalette before = QApplication::palette();
    QToolBar bar;
    auto* more = bar.findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_NE(more, nullptr);
    new MoreSign(*more);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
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

}  // namespace

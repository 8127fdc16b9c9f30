// The picture canvas: its held picture drawn at the top left and clipped to
// the widget, nothing while it has none, the owner's drawing over it.
#include <gtest/gtest.h>

#include <QPainter>
#include <QStyle>

#include "app/widgets/picture_canvas.h"
#include "kit_support.h"
#include "support/desktop_palettes.h"

namespace {

using KitTest::Host;

QImage filled(QSize size, QColor colour) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

TEST(PictureCanvas, DrawsItsPictureClippedAndNothingWithout) {
    Host host;
    host.setStyleSheet(QStringLiteral("background: rgb(10, 20, 30);"));
    host.setAutoFillBackground(true);
    PictureCanvas c(&host);
    c.setGeometry(10, 10, 50, 40);
    c.show();

    const QImage empty = KitTest::grab(host);
    EXPECT_FALSE(c.hasPicture());
    EXPECT_EQ(empty.pixelColor(30, 30), empty.pixelColor(5, 5)) << "no picture: nothing drawn";

    // A picture larger than the canvas: clipped to it, never outside.
    QImage big = filled(QSize(200, 200), QColor(200, 0, 0));
    QPainter(&big).fillRect(0, 0, 5, 5, QColor(0, 0, 200));
    c.setPicture(big);
    ASSERT_TRUE(c.hasPicture());
    QImage g = KitTest::grab(host);
    EXPECT_EQ(g.pixelColor(12, 12), QColor(0, 0, 200)) << "the picture's top left at the canvas's";
    EXPECT_EQ(g.pixelColor(40, 30), QColor(200, 0, 0));
    EXPECT_EQ(g.pixelColor(59, 49), QColor(200, 0, 0));
    EXPECT_EQ(g.pixelColor(61, 30), empty.pixelColor(61, 30)) << "clipped at the right edge";
    EXPECT_EQ(g.pixelColor(30, 51), empty.pixelColor(30, 51)) << "clipped at the bottom edge";

    // A smaller picture leaves the rest of the canvas undrawn; Paint draws over it.
    c.setPicture(filled(QSize(20, 20), QColor(0, 180, 0)));
    c.Paint = [](QPainter& p, const QRegion&) { p.fillRect(0, 0, 3, 3, QColor(255, 255, 0)); };
    g = KitTest::grab(host);
    EXPECT_EQ(g.pixelColor(11, 11), QColor(255, 255, 0));
    EXPECT_EQ(g.pixelColor(25, 25), QColor(0, 180, 0));
    EXPECT_EQ(g.pixelColor(45, 40), empty.pixelColor(45, 40));

    c.Paint = nullptr;
    c.clearPicture();
    EXPECT_FALSE(c.hasPicture());
    g = KitTest::grab(host);
    EXPECT_EQ(g.pixelColor(25, 25), empty.pixelColor(25, 25));
}

// A see-through picture (CRI's graphs: figures and marks in black and blue
// on no background of their own) lets the window show through; where the
// palette's window would hide its dark drawing it goes on the standard
// light window background, and under the standard palette on the window.
TEST(PictureCanvas, ASeeThroughPictureGoesOnTheStandardLightBackgroundUnderADarkPalette) {
    const QColor standard = QApplication::style()->standardPalette().color(QPalette::Window);
    QImage drawing(QSize(30, 20), QImage::Format_ARGB32_Premultiplied);
    drawing.fill(Qt::transparent);
    QPainter(&drawing).fillRect(0, 0, 30, 2, Qt::black);
    TestSupport::underStandardAndDarker([&](const TestSupport::DesktopPalette& desktop) {
        Host host;
        PictureCanvas c(&host);
        c.setGeometry(10, 10, 50, 40);
        c.setPicture(drawing);
        c.show();
        const QImage g = KitTest::grab(host);
        EXPECT_EQ(g.pixelColor(11, 10), QColor(Qt::black)) << "the drawing";
        EXPECT_EQ(g.pixelColor(20, 20).rgb(), standard.rgb()) << "under its see-through part";
        EXPECT_EQ(g.pixelColor(50, 40).rgb(), desktop.palette.color(QPalette::Window).rgb()) << "the canvas beyond it";
    });
}

}  // namespace

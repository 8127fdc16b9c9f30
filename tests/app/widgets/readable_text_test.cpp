// The background a text in a fixed colour goes on: the desktop's own or the
// standard light grey, whichever it reads better on, never a worse one than
// the desktop's own.
#include <gtest/gtest.h>

#include <QColor>
#include <QLabel>
#include <optional>

#include "app/widgets/readable_text.h"
#include "support/desktop_palettes.h"

namespace {

TEST(ReadableText, FixedColourGoesOnTheBackgroundItReadsBetterOn) {
    const QColor grey(0xef, 0xef, 0xef);
    struct Case {
        QRgb text, desktop;
        bool onGrey;
    };
    const Case cases[] = {
        {0xe97000, 0x2a2e32, false},  // orange: 4.42:1 on the dark window, 2.69:1 on the grey
        {0xe97000, 0xffffff, false},  // 3.10:1 on white, both under 4.5
        {0xe97000, 0x222020, false},
        {0xe97000, 0x808080, true},   // 1.28:1 on a mid grey: the light grey's 2.69 is better
        {0xe97000, 0xefefef, false},  // the standard itself: nothing to change
        {0xff0000, 0x222020, false},  // red: 4.05:1 against 3.48:1
        {0xff0000, 0x3d3d3d, true},   // 2.72:1 against 3.48:1
        {0x000000, 0x222020, true},
        {0x000000, 0x2a2e32, true},
        {0x000000, 0xffffff, false},
        {0xffffff, 0x000000, false},
        {0x0000ff, 0x222020, true},
    };
    for (const Case& c : cases) {
        const QColor text = QColor::fromRgb(c.text), desktop = QColor::fromRgb(c.desktop);
        const std::optional<QColor> chosen = ReadableText::betterBackground(text, desktop, grey);
        EXPECT_EQ(chosen.has_value(), c.onGrey) << text.name().toStdString() << " on " << desktop.name().toStdString();
        if (chosen) EXPECT_EQ(chosen->rgb(), grey.rgb());
        const QColor on = chosen.value_or(desktop);
        EXPECT_GE(ReadableText::contrast(text, on), ReadableText::contrast(text, desktop));
        EXPECT_GE(ReadableText::contrast(text, on), ReadableText::contrast(text, grey));
    }
}

// A label in a colour of its own, as a window shows it, under each desktop:
// the graded orange and the warning red stay on a dark window that they read
// better on than on the grey; black goes on the grey; the standard palette
// changes nothing.
TEST(ReadableText, ALabelsOwnColourKeepsTheDesktopsBackgroundWhereItReadsBetter) {
    struct Case {
        TestSupport::DesktopPalette desktop;
        QRgb text;
        bool onGrey;
    };
    const Case cases[] = {
        {TestSupport::secondDarkPalette(), 0xe97000, false},
        {TestSupport::darkerPalette(), 0xff0000, false},
        {TestSupport::lightHighContrastPalette(), 0xe97000, false},
        {TestSupport::darkerPalette(), 0x000000, true},
        {TestSupport::secondDarkPalette(), 0x0000ff, true},
        {TestSupport::standardPalette(), 0xe97000, false},
    };
    for (const Case& c : cases) {
        const TestSupport::PaletteScope scope(c.desktop.palette);
        QWidget window;
        QLabel label(QStringLiteral("Ra 78.4"), &window);
        label.setStyleSheet(QStringLiteral("color: %1").arg(QColor::fromRgb(c.text).name()));
        label.ensurePolished();
        const std::optional<QColor> on = ReadableText::ownBackground(label);
        EXPECT_EQ(on.has_value(), c.onGrey) << c.desktop.name << ", " << QColor::fromRgb(c.text).name().toStdString();
        const QColor desktopOwn = ReadableText::behind(label);
        EXPECT_GE(ReadableText::contrast(QColor::fromRgb(c.text), on.value_or(desktopOwn)),
                  ReadableText::contrast(QColor::fromRgb(c.text), desktopOwn))
            << c.desktop.name;
    }
}

}  // namespace

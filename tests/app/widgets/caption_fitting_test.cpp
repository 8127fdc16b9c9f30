// Captions wider than their boxes: drawn a pixel size smaller until they fit,
// never below 9 px, back at the control's own size once a shorter text comes.
#include <gtest/gtest.h>

#include <QLabel>

#include "app/widgets/layout_fonts.h"
#include "app/widgets/radio_button.h"
#include "kit_support.h"
#include "support/caption_fit.h"

namespace {

using KitTest::Host;

int pixels(const QWidget& w) { return w.font().pixelSize(); }

TEST(CaptionFitting, LabelsAndRadioButtonsShrinkOnlyAsFarAsNeeded) {
    Host host;
    QLabel caption(QStringLiteral("w/filter:"), &host);
    caption.setFont(LayoutFonts::of(false, true));
    caption.setAlignment(Qt::AlignRight);
    caption.setGeometry(301, 351, 48, 20);
    RadioButton m2(&host);
    m2.setText(QStringLiteral("Use the M2 mode UV filter"));
    m2.setFont(LayoutFonts::smallSystem());
    m2.setGeometry(180, 89, 160, 20);
    QLabel fits(QStringLiteral("Tint:"), &host);
    fits.setFont(LayoutFonts::of(false, true));
    fits.setGeometry(301, 321, 48, 20);
    LayoutFonts::applyCompactStyle(host);

    LayoutFonts::fitCaptions(host);
    CaptionFit::Checker checker;
    checker.check(host);
    EXPECT_TRUE(checker.misfits().empty()) << checker.report();
    EXPECT_EQ(pixels(fits), 13) << "a caption that fits keeps its size";
    // One pixel smaller would not have fitted.
    for (QWidget* w : std::initializer_list<QWidget*>{&caption, &m2}) {
        QFont larger = w->font();
        larger.setPixelSize(larger.pixelSize() + 1);
        w->setFont(larger);
        CaptionFit::Checker wider;
        wider.check(*w);
        EXPECT_FALSE(wider.misfits().empty()) << w->metaObject()->className();
        LayoutFonts::fitCaption(*w);
    }
}

TEST(CaptionFitting, ATextTooLongStopsAtNinePixelsAndAShortOneGetsTheOwnSizeBack) {
    Host host;
    QLabel l(QStringLiteral("Illuminant: DCI P3 Th."), &host);
    l.setFont(LayoutFonts::of(false, true));
    l.setGeometry(0, 0, 40, 20);
    LayoutFonts::fitCaption(l);
    EXPECT_EQ(pixels(l), 9);
    l.setText(QStringLiteral("D50"));
    LayoutFonts::fitCaption(l);
    EXPECT_EQ(pixels(l), 13);
    EXPECT_TRUE(l.font().bold());
}

}  // namespace

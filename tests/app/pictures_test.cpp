#include "app/pictures.h"
#include "app_fixture.h"

namespace {

TEST(Pictures, EveryShippedPictureLoadsWithItsFixedSize) {
    ASSERT_EQ(Pictures::names().size(), 36u);
    for (const std::string& name : Pictures::names()) {
        const Pictures::Picture p = Pictures::PictureOpenFromApp(name);
        ASSERT_TRUE(p) << name;
        EXPECT_FALSE(p->isNull()) << name;
    }
    EXPECT_EQ(Pictures::gray_149x21()->size(), QSize(149, 21));
    EXPECT_EQ(Pictures::orange_39x21()->size(), QSize(39, 21));
    EXPECT_EQ(Pictures::red_45x21()->size(), QSize(45, 21));
    EXPECT_EQ(Pictures::SplashImage()->size(), QSize(560, 427));
    EXPECT_EQ(Pictures::TM3018_SimpleReport()->size(), QSize(47, 52));
    EXPECT_EQ(Pictures::TM3018_IntermediateReport()->size(), QSize(99, 52));
    EXPECT_EQ(Pictures::TM3018_FullReport()->size(), QSize(101, 130));
    EXPECT_EQ(Pictures::spectrum_sRGB2X()->width(), 2 * Pictures::spectrum_sRGB()->width());
    EXPECT_NE(std::find(Pictures::names().begin(), Pictures::names().end(), "Orvanel_logo_600dpi.bmp"),
              Pictures::names().end());
}

// The diagram background is computed from the colour-matching functions:
// inside the spectrum locus it is coloured (green near 520 nm, white-ish at
// the equal-energy point), outside it is transparent.
TEST(Pictures, DiagramBackgroundFollowsTheSpectrumLocus) {
    const Pictures::Picture d = Pictures::CIE1931_color_dim();
    ASSERT_TRUE(d);
    // The diagram's frame: origin at column 32, row 324, 360 pixels per unit.
    EXPECT_EQ(d->size(), QSize(316, 355));
    auto at = [&](double x, double y) { return d->pixelColor(int(32 + x * 360), int(324 - y * 360)); };
    EXPECT_EQ(at(0.05, 0.05).alpha(), 0);
    EXPECT_EQ(at(0.6, 0.6).alpha(), 0);
    const QColor green = at(0.08, 0.80);
    EXPECT_EQ(green.alpha(), 255);
    EXPECT_GT(green.green(), green.red());
    EXPECT_GT(green.green(), green.blue());
    const QColor white = at(1 / 3.0, 1 / 3.0);
    EXPECT_GT(std::min({white.red(), white.green(), white.blue()}), 200);
}

TEST(Pictures, CachedOnceAndFailuresAreNotRemembered) {
    int loads = 0;
    bool fail = true;
    Pictures::setLoader([&](const std::string& name) -> Pictures::Picture {
        ++loads;
        if (name == "LabCanvas") throw std::runtime_error("read error");
        if (fail) return {};
        return std::make_shared<const QImage>(4, 4, QImage::Format_ARGB32);
    });
    EXPECT_FALSE(Pictures::yellow_39x21());
    EXPECT_FALSE(Pictures::yellow_39x21());
    EXPECT_EQ(loads, 2) << "a missing picture is tried again";
    fail = false;
    const Pictures::Picture first = Pictures::yellow_39x21();
    const Pictures::Picture second = Pictures::yellow_39x21();
    EXPECT_TRUE(first);
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(loads, 3);
    EXPECT_THROW(Pictures::LabCanvas(), std::runtime_error);
    EXPECT_THROW(Pictures::LabCanvas(), std::runtime_error);
    EXPECT_EQ(loads, 5);
    Pictures::setLoader({});
    EXPECT_TRUE(Pictures::LabCanvas());
}

}  // namespace

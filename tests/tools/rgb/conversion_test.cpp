// Conversion of a space side from R'G'B' and from L*a*b*: the space's
// white, the carry-over into the other side with its clip flags, the
// swatch colours, the box texts LabSUB reads and the gamut check while
// typing.
#include <QAccessible>
#include "colour/chromatic_adaptation.h"
#include "colour/rgb_spaces.h"
#include "controller_fixture.h"

namespace {

using RgbWindowTest::ControllerFixture;
namespace GV = GlobalVariables;
using namespace RgbWindowTest;

class RgbConversion : public ControllerFixture {
protected:
    // Linear R that Adobe R'G'B' x carries into sRGB (both D65), before the
    // limit: the conversion is linear, so half the XYZ stays in range.
    static double linearRInSRGB(const std::array<double, 3>& x) {
        GV::spaceID = kAdobe;
        GV::RGBprime = {x[0], x[1], x[2], 0};
        GV::RGBprime2RGB();
        GV::RGB2XYZ();
        GV::CAT_make(GV::spaceIlluminant[kAdobe], GV::spaceIlluminant[kSRGB], 2, true);
        for (int i = 0; i < 3; ++i) GV::XYZvector[i] /= 2;
        GV::spaceID = kSRGB;
        GV::XYZ2RGB();
        return 2 * GV::RGBvector[0];
    }
    // Adobe R'G'B' whose red lands on linear R = target in sRGB (secant steps).
    static std::array<double, 3> adobeFor(double target) {
        std::array<double, 3> x{250, 120, 80}, y = x;
        y[0] = 252;
        for (int n = 0; n < 30; ++n) {
            const double fx = linearRInSRGB(x) - target, fy = linearRInSRGB(y) - target;
            if (std::fabs(fy) < 1e-9 || fy == fx) break;
            const double next = y[0] - fy * (y[0] - x[0]) / (fy - fx);
            x = y;
            y[0] = next;
        }
        return y;
    }
    void setLeft(GV::Integer space, std::array<double, 3> rgb) {
        GV::space1ID = space;
        GV::illuminantID1 = GV::spaceIlluminant[space];
        for (int i = 0; i < 3; ++i) GV::spRGB[0][i] = rgb[i];
        GV::SPindex = 0;
        window().rgbSUB();
    }
};

TEST_F(RgbConversion, WhiteGivesTheSpaceWhiteAndLightness100) {
    window();
    for (GV::Integer space : {kSRGB, kAdobe, kProPhoto, kWideGamut}) {
        SCOPED_TRACE(GV::spaceIDStr[space]);
        setLeft(space, {255, 255, 255});
        EXPECT_NEAR(GV::XYZ[0][1], 100, 1e-9);
        EXPECT_NEAR(GV::Lab[0][0], 100, 1e-6);
        EXPECT_NEAR(GV::Lab[0][1], 0, 0.02);
        EXPECT_NEAR(GV::Lab[0][2], 0, 0.02) << "the tables' white, to their precision";
        EXPECT_NEAR(GV::xyY[0][0], GV::XYZ[0][0] / (GV::XYZ[0][0] + 100 + GV::XYZ[0][2]), 1e-12);
        EXPECT_NEAR(GV::LabD50[0][0], 100, 1e-3) << "adapted to D50 the white stays white";
        EXPECT_NEAR(GV::LabD50[0][1], 0, 0.02);
        EXPECT_EQ(GV::HVC[0][0], "N") << "the white is a neutral";
        EXPECT_EQ(GV::HVC[0][1], "10.0");
    }
    // ProPhoto's white is D50: the D50 values are its own.
    setLeft(kProPhoto, {120, 60, 200});
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(GV::LabD50[0][i], GV::Lab[0][i], 1e-2);
}

TEST_F(RgbConversion, CompareModeLeavesTheOtherSideAndRecomposesBothSwatches) {
    window();
    const auto right = GV::XYZ[1];
    const int before = window().conversionCount();
    setLeft(kSRGB, {10, 200, 90});
    EXPECT_EQ(window().conversionCount(), before + 1);
    EXPECT_EQ(GV::SPindex, 0);
    EXPECT_EQ(GV::XYZ[1], right);
    for (int s = 0; s < 2; ++s) {
        const GV::Color c = s == 0 ? GV::sp1color : GV::sp2color;
        for (int i = 0; i < 3; ++i) {
            const double v = std::clamp(GV::sRGBpatch[s][i], 0.0, 255.0);
            EXPECT_EQ(int(c >> (16 - 8 * i) & 0xFF), int(std::trunc(v))) << "side " << s << " channel " << i;
        }
    }
}

TEST_F(RgbConversion, ConvertCarriesIntoTheOtherSpaceWithClipFlags) {
    window();
    GV::GUImode = 1;
    struct Case {
        double linearR;
        double encodedR;
        GV::Integer flag;
    };
    // A red that needs R = 270 in sRGB is limited to 255 and flagged; one
    // that comes out at 255.0005 is limited without a flag.
    for (const Case c : {Case{270, 255, 1}, Case{255.0005, 255, 0}}) {
        SCOPED_TRACE(c.linearR);
        const auto input = adobeFor(c.linearR);
        ASSERT_NEAR(linearRInSRGB(input), c.linearR, 1e-7);
        setLeft(kAdobe, input);
        EXPECT_EQ(GV::SPindex, 1) << "left on the receiving side";
        EXPECT_NEAR(GV::spRGB[1][0], c.encodedR, 1e-9);
        EXPECT_EQ(GV::spCLIP[1][0], c.flag);
        EXPECT_EQ(GV::spCLIP[1][1], 0);
        EXPECT_EQ(GV::spCLIP[1][2], 0);
        if (c.flag == 1) {
            EXPECT_LT(GV::XYZ[1][0], GV::XYZ[0][0] - 0.1) << "the limited colour";
            EXPECT_GT(std::fabs(GV::Lab[1][1] - GV::Lab[0][1]), 0.5);
        } else {
            const auto received = GV::XYZ[1];
            GV::XYZvector = GV::XYZ[0];
            GV::CAT_make(GV::illuminantID1, GV::illuminantID2, 2, true);
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(received[i], GV::XYZvector[i], 1e-12) << "the adapted XYZ unchanged";
        }
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(GV::PrefRGBvsRGB_RGBsp2[i], std::floor(GV::spRGB[1][i] + 0.5))
            << "the receiving side's stored input is its colour, rounded";
}

TEST_F(RgbConversion, LabSUBReadsTheShownTexts) {
    Window1& w = window();
    w.Sp1LabIn->setValue(true);
    ASSERT_EQ(GV::InputMode[0], 1);
    const auto lightnessY = [](double L) { return L > 8 ? 100 * std::pow((L + 16) / 116, 3) : 100 * L * 27 / 24389; };
    struct Case {
        double stored;
        const char* shown;
        double read;
    };
    const Case cases[] = {{53.2389, "53.2", 53.2389}, {53.2389, "53.3", 53.3}, {5.234, "5.23", 5.23}, {75.04, "75.0", 75.04}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        w.LabBox[0]->setText(QString::fromLatin1(c.shown));
        w.LabBox[1]->setText("0.00");
        w.LabBox[2]->setText("0.00");
        GV::Lab[0] = {c.stored, 0, 0, 0};
        GV::SPindex = 0;
        w.LabSUB();
        EXPECT_NEAR(GV::XYZ[0][1], lightnessY(c.read), 1e-6);
    }
}

TEST_F(RgbConversion, TypedColourOutsideTheSpaceIsMarkedThenLimited) {
    Window1& w = window();
    w.Show();  // its marks shown, as a screen reader finds them
    w.Sp1LabIn->setValue(true);
    type(w.LabBox[0], "50");
    type(w.LabBox[1], "120");
    type(w.LabBox[2], "0");
    EXPECT_EQ(clipColour(w.SpClipDisplay[0]), QColor(0xFF0000)) << "R above 255";
    EXPECT_EQ(clipColour(w.SpClipDisplay[1]), QColor(0xFF0000)) << "G below 0";
    EXPECT_EQ(clipColour(w.SpClipDisplay[2]), QColor(0xC0C0C0));
    // A screen reader finds the lit marks alone, each saying what it marks.
    const auto onBus = [&w](int i) { return !QAccessible::queryAccessibleInterface(w.SpClipDisplay[i])->state().invisible; };
    EXPECT_TRUE(onBus(0));
    EXPECT_TRUE(onBus(1));
    EXPECT_FALSE(onBus(2));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w.SpClipDisplay[0])->text(QAccessible::Name), "Space 1 R clipped");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w.SpClipDisplay[1])->text(QAccessible::Name), "Space 1 G clipped");
    EXPECT_EQ(GV::GObutton[0], 1);
    const auto lab = GV::Lab[0];
    w.GObuttonPush(0);
    EXPECT_NE(GV::Lab[0], lab);
    EXPECT_NEAR(GV::spRGB[0][0], 255, 1e-9);
    EXPECT_NEAR(GV::spRGB[0][1], 0, 1e-9);
    EXPECT_LT(GV::Lab[0][1], 110) << "a* of the limited colour";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(GV::spCLIP[0][i], 0);
    EXPECT_EQ(clipColour(w.SpClipDisplay[0]), QColor(0xC0C0C0)) << "GO clears the side's flags";
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(onBus(i)) << i;
}

TEST_F(RgbConversion, D50EntryIsAdaptedToTheSideWhite) {
    Window1& w = window();
    w.Sp1LabIn->setValue(true);
    const auto xyzOf = [&](bool d50) {
        GV::D50mode[0] = d50 ? 1 : 0;
        w.LabBox[0]->setText("50.0");
        w.LabBox[1]->setText("40.0");
        w.LabBox[2]->setText("40.0");
        GV::SPindex = 0;
        w.LabSUB();
        return GV::XYZ[0];
    };
    const auto own = xyzOf(false), d50 = xyzOf(true);
    EXPECT_GT(std::fabs(own[0] - d50[0]) + std::fabs(own[2] - d50[2]), 0.1);
    EXPECT_NEAR(GV::LabD50[0][1], 40, 0.6) << "limited to sRGB only slightly, if at all";
}

}  // namespace

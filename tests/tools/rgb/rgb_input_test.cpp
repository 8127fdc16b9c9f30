// R'G'B' entry driven as a user does: typing into the boxes, the inverted
// sliders, the mouse wheel, the luminance slider, and the output look of a
// side; each user change recomputes exactly once.
#include "colour/rgb_spaces.h"
#include "controller_fixture.h"

namespace {

using RgbWindowTest::ControllerFixture;
namespace GV = GlobalVariables;
using namespace RgbWindowTest;

class RgbInput : public ControllerFixture {};

TEST_F(RgbInput, TypedTextIsValidatedStoredAndRecomputedOnce) {
    Window1& w = window();
    w.Show();
    struct Case {
        const char* typed;
        const char* shown;
        int caret;
        int taken;  // the keys that changed the text
    };
    // A refused key leaves the caret where it was typed, so digits typed
    // next follow the ones before it. What the person types stays as typed
    // (an emptied box reads 0) until the box is left.
    const Case cases[] = {{"300", "255", 3, 3}, {"12a", "12", 2, 2}, {"007", "007", 3, 3}, {"1.", "1", 1, 1},
                          {"", "", 0, 1},       {"-", "", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TextField* box = w.RGBboxSp1[1];
        const int before = w.conversionCount();
        type(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(box->cursorPosition(), c.caret);
        EXPECT_EQ(GV::spRGB[0][1], QString::fromLatin1(c.shown).toDouble());
        EXPECT_EQ(w.RGBscrollSp1[1]->Value(), 255 - QString::fromLatin1(c.shown).toInt()) << "inverted slider";
        EXPECT_EQ(GV::PrefRGBvsRGB_RGBsp1[1], GV::spRGB[0][1]);
        EXPECT_EQ(w.conversionCount(), before + c.taken) << "one recomputation per key taken";
    }
    EXPECT_EQ(w.YscrollSp1->Value(), 255 - 200) << "the luminance slider follows the largest channel";
}

TEST_F(RgbInput, SlidersAndWheelMoveTheValueOneStepANotch) {
    Window1& w = window();
    w.Show();
    ScrollBar* red = w.RGBscrollSp1[0];
    int before = w.conversionCount();
    red->setValue(0);
    EXPECT_EQ(w.RGBboxSp1[0]->text(), "255") << "slider at the top";
    EXPECT_EQ(w.conversionCount(), before + 1);
    red->setValue(55);
    EXPECT_EQ(w.RGBboxSp1[0]->text(), "200");
    wheel(red, -120);  // one notch towards the user: thumb down, value lower
    EXPECT_EQ(red->Value(), 56);
    EXPECT_EQ(w.RGBboxSp1[0]->text(), "199");
    wheel(red, 120);
    wheel(red, 120);
    EXPECT_EQ(red->Value(), 54);
    EXPECT_EQ(w.RGBboxSp1[0]->text(), "201");
    before = w.conversionCount();
    red->setEnabled(false);
    wheel(red, 120);
    EXPECT_EQ(red->Value(), 54) << "a disabled slider does not move";
    EXPECT_EQ(w.conversionCount(), before);
}

TEST_F(RgbInput, LuminanceScalesInLinearLight) {
    Window1& w = window();
    w.Show();
    for (int i = 0; i < 3; ++i) type(w.RGBboxSp1[i], QString::number(std::array{255, 128, 0}[i]));
    const int before = w.conversionCount();
    w.YscrollSp1->setValue(255 - 128);
    // Expected G': linear(128) scaled by linear(128) / linear(255), encoded.
    GV::spaceID = kSRGB;
    GV::RGBprime = {255, 128, 128, 0};
    GV::RGBprime2RGB();
    GV::RGBvector = {GV::RGBvector[1] * GV::RGBvector[2] / GV::RGBvector[0], 0, 0, 0};
    GV::RGB2RGBprime();
    EXPECT_NEAR(GV::spRGB[0][0], 128, 1e-9);
    EXPECT_NEAR(GV::spRGB[0][1], GV::RGBprime[0], 1e-9);
    EXPECT_NEAR(GV::spRGB[0][2], 0, 1e-9);
    EXPECT_EQ(w.conversionCount(), before + 1);
    EXPECT_EQ(w.RGBboxSp1[0]->text(), "128");

    w.YscrollSp1->setValue(255);  // black; from black the slider gives a grey
    w.YscrollSp1->setValue(155);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(GV::spRGB[0][i], 100);
}

TEST_F(RgbInput, OutputLookAndBackRestoresTheGroup) {
    Window1& w = window();
    w.Show();
    const int top = w.windowRect(w.RGBlabelsSp2[1]).top();
    w.disableRGBsp2(0xE7E800);
    EXPECT_TRUE(w.RGBboxSp2[0]->ReadOnly());
    EXPECT_EQ(w.RGBboxSp2[0]->BackgroundColor(), QColor(0xE7E800));
    EXPECT_FALSE(w.RGBscrollSp2[0]->isVisible());
    EXPECT_FALSE(w.YscrollSp2->isVisible());
    EXPECT_EQ(w.windowRect(w.RGBlabelsSp2[1]).top(), top + 235);
    w.enableRGBsp2();
    EXPECT_EQ(w.windowRect(w.RGBlabelsSp2[1]).top(), top);
    EXPECT_FALSE(w.RGBboxSp2[0]->ReadOnly());
    EXPECT_EQ(w.RGBboxSp2[1]->BackgroundColor(), QColor(0x57CC41));
    EXPECT_TRUE(w.RGBscrollSp2[2]->isVisible());
}

}  // namespace

// The opening state from the preferences, the space choice of a side and
// the recomputation on a new display profile.
#include <QTest>

#include "app/widgets/window_history.h"
#include "controller_fixture.h"
#include "platform/lcms/lcms2_mbs.h"
#include "support/desktop_keys.h"

namespace {

using RgbWindowTest::ControllerFixture;
namespace GV = GlobalVariables;
using namespace RgbWindowTest;

class RgbOpening : public ControllerFixture {};

TEST_F(RgbOpening, SavedValuesComeBackRoundedHalfUp) {
    GV::PrefRGBvsRGB_RGBsp1 = {127.5, 127.49, 0};
    GV::PrefRGBvsRGB_D50sp1 = 2;
    GV::PrefRGBvsRGB_D50sp2 = 1;
    Window1& w = window();
    EXPECT_EQ(w.RGBboxSp1[0]->text(), "128");
    EXPECT_EQ(w.RGBboxSp1[1]->text(), "127");
    EXPECT_EQ(GV::spRGB[0][0], 128);
    EXPECT_EQ(w.RGBscrollSp1[0]->Value(), 127);
    EXPECT_EQ(w.ModeButton->text(), "Compare mode");
    EXPECT_FALSE(w.Sp1D50->Value()) << "only 1 ticks";
    EXPECT_TRUE(w.Sp2D50->Value());
    EXPECT_EQ(GV::D50mode[1], 1);
    EXPECT_TRUE(w.Sp1RadioButton->Value());
    EXPECT_FALSE(w.Sp2RadioButton->Value());
    EXPECT_FLOAT_EQ(GV::drawdata[1][3], float(GV::xyY[0][0]));
    EXPECT_FLOAT_EQ(GV::drawdata[2][4], float(GV::xyY[1][1]));
    EXPECT_EQ(w.conversionCount(), 2) << "each side once";
    EXPECT_EQ(GV::multiInput, 0);
}

TEST_F(RgbOpening, BothSidesInLabEntry) {
    GV::PrefLabInputSp1 = GV::PrefLabInputSp2 = 1;
    GV::PrefRGBvsRGB_LabMenuSp2 = 1;
    GV::PrefRGBvsRGB_LABsp1 = {53.24, 10.5, -20};
    Window1& w = window();
    for (RadioButton* r : {w.Sp1RadioButton, w.Sp2RadioButton}) {
        EXPECT_FALSE(r->Value());
        EXPECT_FALSE(r->isEnabled());
    }
    EXPECT_EQ(GV::GObutton[0], 0);
    EXPECT_EQ(GV::GObutton[1], 0);
    EXPECT_EQ(w.Sp2LabList->ListIndex(), 1);
    EXPECT_EQ(GV::LabMode[1], 1);
    EXPECT_NEAR(GV::Lab[0][0], 53.2, 1e-9) << "the box text as the handler formatted it";
    EXPECT_EQ(w.LabBox[0]->text(), "53.2");
    EXPECT_EQ(w.LabBox[1]->text(), "10.5");
    EXPECT_FALSE(w.LabBox[0]->ReadOnly());
    EXPECT_TRUE(w.RGBboxSp1[0]->ReadOnly());
    EXPECT_EQ(GV::redrawLab, 0);
}

TEST_F(RgbOpening, SpaceChoiceRecomputesFromTheSourceOnce) {
    GV::PrefRGBvsRGB_RGBsp1 = {200, 127, 30};
    Window1& w = window();
    w.Show();
    ASSERT_EQ(w.Sp1SpaceList->ListCount(), 26);
    EXPECT_EQ(w.Sp1SpaceList->List(24), "Custom space");
    EXPECT_EQ(w.Sp1SpaceList->List(25), "Define custom space...");
    EXPECT_EQ(w.Sp1SpaceList->List(int(kSRGB)), "sRGB");
    GV::spRGB[0][1] = 127.5;
    int before = w.conversionCount();
    w.Sp1SpaceList->setListIndex(int(kAdobe));
    EXPECT_EQ(GV::space1ID, kAdobe);
    EXPECT_EQ(w.conversionCount(), before + 1);
    EXPECT_EQ(w.RGBboxSp1[1]->text(), "128");
    EXPECT_EQ(w.Sp1IllumBox->text(), "Illuminant: D65");
    EXPECT_EQ(GV::drawdata[1][0], float(kAdobe));
    before = w.conversionCount();
    w.Sp1SpaceList->setListIndex(int(kProPhoto));
    EXPECT_EQ(w.Sp1IllumBox->text(), "Illuminant: D50");

    // Convert right to left: side 1's new space receives side 2's colour.
    app()._RGBRight2Left_Action();
    before = w.conversionCount();
    const auto right = GV::XYZ[1];
    w.Sp1SpaceList->setListIndex(int(kWideGamut));
    EXPECT_EQ(w.conversionCount(), before + 1);
    EXPECT_EQ(GV::XYZ[1], right);
    EXPECT_EQ(GV::SPindex, 0);

    // "Define custom space..." pauses the poll while the dialog is up, gives
    // it back after it and ends on the custom space, also after Cancel.
    w.Sp2SpaceList->setListIndex(25);
    ASSERT_FALSE(messages.requests().empty());
    EXPECT_EQ(messages.requests().back().kind, Messages::Kind::Modal);
    EXPECT_EQ(messages.requests().back().text, "SpaceDefine");
    EXPECT_EQ(top().timerToolsMode(), 2);
    EXPECT_EQ(w.Sp2SpaceList->ListIndex(), 24);
    EXPECT_EQ(GV::space2ID, 24);
}

// Another screen recomputes only what is drawn: no conversion runs, so the
// colours, an applied or a typed L*a*b* and the window's history stay.
TEST_F(RgbOpening, ANewDisplayProfileRecomputesOnlyWhatIsDrawn) {
    const auto screens = [] {
        return std::vector<DisplayProfile::Screen>{
            {0, 0, 1440, 875, std::nullopt},
            {1440, 0, 1440, 875, LCMS2ProfileMBS::CreateSRGBProfile().SaveProfileToMemory()}};
    };
    DisplayProfile::setSource(screens);
    Window1& w = window();
    w.Show();
    app()._RGBRight2Left_Action();
    GV::SPindex = 0;
    const int before = w.conversionCount();
    EXPECT_FALSE(w.DisplayProfileChanged()) << "same display";
    EXPECT_EQ(w.conversionCount(), before);
    // A L*a*b* typed into the source side and not yet applied.
    w.Sp2LabIn->setValue(true);
    TextField* L = w.LabBox[3];
    L->setFocus();
    L->selectAll();
    QTest::keyClicks(L, "41.5");
    ASSERT_EQ(L->text(), "41.5");
    const QVariant kept = w.captureWindowState();
    ASSERT_TRUE(WindowHistory::of(&w).canUndo());
    const int typed = w.conversionCount();
    w.move(1600, 100);
    QCoreApplication::processEvents();
    EXPECT_NE(w.w3->toolTip().toStdString().find(w.ICCprofile_Name()), std::string::npos) << "the new profile";
    EXPECT_EQ(w.conversionCount(), typed);
    EXPECT_EQ(L->text(), "41.5");
    EXPECT_TRUE(w.captureWindowState() == kept) << "nothing the history keeps changed";
    TestSupport::ctrlKey(L, Qt::Key_Z);
    EXPECT_NE(L->text(), "41.5") << "the typing is undone on the new screen";
}

// An sRGB profile whose description is `name`.
std::vector<std::uint8_t> srgbNamed(const char* name) {
    LCMS2ProfileMBS p = LCMS2ProfileMBS::CreateSRGBProfile();
    cmsMLU* mlu = cmsMLUalloc(nullptr, 1);
    cmsMLUsetASCII(mlu, "en", "US", name);
    cmsWriteTag(p.handle(), cmsSigProfileDescriptionTag, mlu);
    cmsMLUfree(mlu);
    return p.SaveProfileToMemory();
}

TEST_F(RgbOpening, DescriptionsDifferingInCaseAreOneProfile) {
    DisplayProfile::setSource([] {
        return std::vector<DisplayProfile::Screen>{{0, 0, 1440, 875, srgbNamed("Studio Display")},
                                                   {1440, 0, 1440, 875, srgbNamed("STUDIO display")},
                                                   {2880, 0, 1440, 875, srgbNamed("Other Display")}};
    });
    Window1& w = window();
    w.Show();
    EXPECT_EQ(w.ICCprofile_Name(), "Studio Display");
    const int before = w.conversionCount();
    w.move(1600, 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.ICCprofile_Name(), "Studio Display") << "nothing rebuilt";
    EXPECT_EQ(w.conversionCount(), before);
    w.move(3000, 100);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.ICCprofile_Name(), "Other Display");
    EXPECT_EQ(w.conversionCount(), before) << "only what is drawn";
    EXPECT_EQ(w.Canvas2->toolTip().count('\n'), 3) << "four lines";
}

TEST_F(RgbOpening, AnUnusableDisplayProfileSaysSRGBIsAssumed) {
    DisplayProfile::setSource([] {
        LCMS2ProfileMBS lab(cmsCreateLab4Profile(nullptr));
        cmsMLU* mlu = cmsMLUalloc(nullptr, 1);
        cmsMLUsetASCII(mlu, "en", "US", "Lab Display");
        cmsWriteTag(lab.handle(), cmsSigProfileDescriptionTag, mlu);
        cmsMLUfree(mlu);
        return std::vector<DisplayProfile::Screen>{{0, 0, 1440, 875, lab.SaveProfileToMemory()}};
    });
    Window1& w = window();
    EXPECT_TRUE(w.displayColour().usesSRGBFallback());
    EXPECT_TRUE(w.displayColour().transforms().colour.isValid()) << "sRGB transforms built";
    EXPECT_TRUE(w.w3->toolTip().startsWith("Display profile: Lab Display; sRGB assumed\n")) << w.w3->toolTip().toStdString();
    EXPECT_GT(GV::sRGBpatch[0][0] + GV::sRGBpatch[0][1] + GV::sRGBpatch[0][2], 0) << "the swatch is drawn";
}

}  // namespace

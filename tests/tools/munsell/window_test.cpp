// The Munsell window as a tool window: one instance, its frame and places,
// the instrument flags, the help tags of the patches, the gamut marks, the
// automatic input chain, the custom rows after the space editor's OK, the
// measuring buttons of this stage, and unusable renotation data.
#include "munsell_fixture.h"
#include "platform/number_text.h"
#include "tools/customspace/tool_links.h"

namespace {

using MunsellTest::Fixture;

class MunsellWindowTest : public Fixture {};

TEST_F(MunsellWindowTest, OneWindowWithItsFrameAndPlaces) {
    Munsell& w = window();
    EXPECT_EQ(&Munsell::instance(), &w);
    EXPECT_EQ(w.windowTitle().toStdString(), "Munsell");
    EXPECT_EQ(w.centralWidget()->size(), QSize(580, 560));
    const std::pair<Canvas*, QRect> canvases[] = {{w.PatchCanvas1, {240, 12, 100, 131}},
                                                  {w.PatchCanvas3, {240, 142, 100, 131}},
                                                  {w.PatchCanvas2, {240, 272, 100, 131}},
                                                  {w.PatchCanvas, {139, 415, 301, 100}}};
    for (const auto& [c, r] : canvases) EXPECT_EQ(c->geometry(), r);
    EXPECT_EQ(w.HueMenu->ListCount(), 11);
    EXPECT_EQ(w.HueMenu->List(10).toStdString(), "N");
    EXPECT_EQ(w.InsertLabBox->title().toStdString(), "Get L*a*b* from \"Munsell to L*a*b*\"");
    EXPECT_EQ(w.NaC_label.indexes(), (std::vector<int>{1, 2, 3}));
    for (int i : {3, 4, 5, 6, 7, 8}) EXPECT_TRUE(w.DeltaText[i]->isHidden()) << i;
    EXPECT_EQ(w.RGBbox[0]->maxLength(), 3);
    EXPECT_TRUE(w.HVC1out[0]->isReadOnly());
    // Closing hides: the window and its inputs stay.
    w.RGBbox[0]->setText("77");
    w.OK_Action();
    AppTestSupport::processEvents();
    EXPECT_TRUE(Munsell::exists());
    EXPECT_EQ(&Munsell::instance(), &w);
    EXPECT_EQ(text(w.RGBbox[0]), "77");
}

TEST_F(MunsellWindowTest, PatchesCarryTheProfileHelpTag) {
    Munsell& w = window();
    const QString tag = w.PatchCanvas1->toolTip();
    const QStringList lines = tag.split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("Display profile: "));
    EXPECT_EQ(lines[1], "Rendering Intent: Relative Colorimetric");
    EXPECT_EQ(lines[2], "BPC: OFF");
    for (Canvas* c : {w.PatchCanvas, w.PatchCanvas2, w.PatchCanvas3}) EXPECT_EQ(c->toolTip(), tag);
}

TEST_F(MunsellWindowTest, InstrumentFlags) {
    Munsell& w = window();
    const struct {
        const char* instrument;
        bool enabled;
    } cases[] = {{"", false}, {"i1Display Pro", false}, {"Spyder5", false}, {"SpyderX", false},
                 {"i1Pro2", true}, {"i1Pro3(LA)NoAmb", true}};
    for (const auto& c : cases) {
        GlobalVariables::InstrumentNameInternal = c.instrument;
        w.manageNextFlags("On");
        w.updateFlags();
        EXPECT_EQ(w.MunsellGet->isEnabled(), c.enabled) << c.instrument;
        EXPECT_EQ(w.Calibrate->isEnabled(), c.enabled) << c.instrument;
        EXPECT_EQ(w.next_flag->isHidden(), !c.enabled) << c.instrument << ": a spectrophotometer keeps the flag";
    }
    w.manageNextFlags("Off");
    EXPECT_TRUE(w.next_flag->isHidden());
    w.updateFlags();
    EXPECT_TRUE(w.next_flag->isHidden()) << "updateFlags never shows the flag";
    w.manageNextFlags("maybe");
    EXPECT_TRUE(w.next_flag->isHidden());
    w.manageNextFlags("On");
    EXPECT_FALSE(w.next_flag->isHidden());
    EXPECT_EQ(w.next_flag->toolTip().toStdString(), "The next i1 key press will take a measurement for this tool!");
}

TEST_F(MunsellWindowTest, GamutMarksOnTheTypedPatches) {
    GlobalVariables::PrefMunsell_RGBspace = "ProPhoto";
    GlobalVariables::PrefMunsell_RGBin = {0, 255, 0};
    Munsell& w = window();
    ASSERT_TRUE(w.hasDisplayTransform());
    EXPECT_EQ(w.RGB_clip1, " ! ") << "ProPhoto green lies outside the display";
    EXPECT_EQ(w.RGB_clipColor1, 0x000000u) << "a light colour takes a black mark";
    w.RGBbox[0]->setText("0");
    w.RGBbox[1]->setText("0");
    w.RGBbox[2]->setText("120");
    EXPECT_EQ(w.RGB_clip1, " ! ");
    EXPECT_EQ(w.RGB_clipColor1, 0xFFFFFFu) << "a dark blue takes a white mark";
    w.RGBbox[0]->setText("120");
    w.RGBbox[1]->setText("120");
    EXPECT_EQ(w.RGB_clip1, "");
    EXPECT_EQ(w.RGB_clipColor1, 0xFFFFFFu) << "kept from the last marked colour";
    // The mark is drawn at x 4 on the baseline H - 5.
    w.RGBbox[0]->setText("0");
    w.RGBbox[1]->setText("255");
    w.RGBbox[2]->setText("0");
    const QImage patch = w.patchImage(1).convertToFormat(QImage::Format_RGB32);
    int dark = 0;
    for (int y = 110; y < 127; ++y)
        for (int x = 4; x < 20; ++x) dark += qGray(patch.pixel(x, y)) < 60;
    EXPECT_GT(dark, 3);
    // Display channels outside 0-255 are truncated, then held to the range.
    const auto held = [](double v) { return int(std::clamp(std::trunc(v), 0.0, 255.0)); };
    EXPECT_TRUE(w.RGB_display1[0] < 0 || w.RGB_display1[1] > 255 || w.RGB_display1[2] < 0);
    EXPECT_EQ(patch.pixel(80, 20) & 0xFFFFFF,
              qRgb(held(w.RGB_display1[0]), held(w.RGB_display1[1]), held(w.RGB_display1[2])) & 0xFFFFFFu);
}

TEST_F(MunsellWindowTest, AutoInputFollowsEveryMunsellResult) {
    Munsell& w = window();
    w.AutoInputBox[0]->setValue(true);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(text(w.RGBbox[i]), text(w.RGBout[i]));
    w.AutoInputBox[1]->setValue(true);
    w.HVCarrows_Up(1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(text(w.RGBbox[i]), text(w.RGBout[i]));
        EXPECT_EQ(text(w.LabBox[i]), text(w.LabOut[i]));
    }
    EXPECT_EQ(w.RGBin[0], std::stol(text(w.RGBout[0])));
    // Unchecked, the inputs stay; "Get RGB" copies once.
    w.AutoInputBox[0]->setValue(false);
    w.RGBbox[0]->setText("3");
    w.HVCarrows_Up(1);
    EXPECT_EQ(text(w.RGBbox[0]), "3");
    w.InsertButton_Action(0);
    EXPECT_EQ(text(w.RGBbox[0]), text(w.RGBout[0]));
    EXPECT_FALSE(w.AutoInputBox[0]->Value());
}

TEST_F(MunsellWindowTest, CustomRowsFollowTheSpaceEditor) {
    using namespace GlobalVariables;
    const std::string savedSpace = spaceIDStr[24], savedWhite = illuminantIDStr[7][0];
    Munsell& w = window();
    w.illuminSel->setListIndex(15);
    spaceIDStr[24] = "Studio";
    illuminantIDStr[7][0] = "Lamp";
    CustomSpace::refreshMunsell(w);
    EXPECT_EQ(w.RGBspaceList->List(24).toStdString(), "Custom: Studio");
    EXPECT_EQ(w.RGBspaceList->Text().toStdString(), "sRGB") << "the selection stays";
    EXPECT_EQ(w.illuminSel->Text().toStdString(), "Custom: Lamp");
    EXPECT_EQ(w.LabIllumLabel->text().toStdString(), "Illuminant: Custom: Lamp");
    EXPECT_EQ(PrefMunsell_Illuminant, "Custom: Lamp");
    spaceIDStr[24] = savedSpace;
    illuminantIDStr[7][0] = savedWhite;
}

TEST_F(MunsellWindowTest, UnusableRenotationDataAreToldOnceAndShownNA) {
    Array2D<double> shortTable = MunsellTest::shippedRows();
    shortTable.resize(7, 600);
    GlobalVariables::HVC_Data = shortTable;
    Munsell& w = window();
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_NE(messages.texts()[0].find("renotation data cannot be used"), std::string::npos);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(text(w.LabOut[i]), "N.A.");
        EXPECT_EQ(text(w.RGBout[i]), "N.A.");
    }
    w.HVCarrows_Up(1);
    EXPECT_EQ(text(w.LabOut[0]), "N.A.");
    // The other directions still convert.
    EXPECT_NE(text(w.HVC1out[1]), "");
    EXPECT_NE(text(w.HVC2out[1]), "");
    EXPECT_EQ(messages.texts().size(), 1u);
}

TEST_F(MunsellWindowTest, AnEmptyRenotationTableGivesNAEverywhereWithoutAHang) {
    GlobalVariables::HVC_Data = Array2D<double>(7, 0);
    Munsell& w = window();
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_NE(messages.texts()[0].find("empty"), std::string::npos);
    EXPECT_EQ(text(w.LabOut[0]), "N.A.");
    EXPECT_EQ(text(w.HVC1out[0]), "N.A.");
    EXPECT_EQ(text(w.HVC2out[2]), "/ N.A.");
    w.RGBbox[0]->setText("9");
    EXPECT_EQ(text(w.HVC1out[1]), "N.A.");
}

TEST_F(MunsellWindowTest, CustomIlluminantAndTheDisplayCheck) {
    using namespace GlobalVariables;
    const auto saved = illuminant[7];
    illuminant[7] = {0.3457, 0.3585, 0.2958};  // a custom white near D50
    Munsell& w = window();
    w.HueMenu->setListIndex(10);  // a neutral: its a* and b* stay 0 under any white
    w.illuminSel->setListIndex(15);
    const auto& c = illuminant[7];
    EXPECT_NEAR(XYZw2_AmbTransfer[0], c[0] * 100 / c[1], 1e-9);
    EXPECT_EQ(XYZw2_AmbTransfer[1], 100);
    EXPECT_NEAR(XYZw2_AmbTransfer[2], c[2] * 100 / c[1], 1e-9);
    EXPECT_EQ(std::abs(Text::toNumber(text(w.LabOut[1]), '.')), 0);
    EXPECT_EQ(std::abs(Text::toNumber(text(w.LabOut[2]), '.')), 0);
    // A move on the same display changes nothing.
    const std::string before = text(w.HVC1out[0]);
    EXPECT_FALSE(w.DisplayProfileChanged());
    EXPECT_EQ(text(w.HVC1out[0]), before);
    illuminant[7] = saved;
}

}  // namespace

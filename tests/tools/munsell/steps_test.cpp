// The stepping arrows and the hue-family menu: the hue wrapping round the
// family circle both ways, value and chroma held at their limits with a
// beep, the switch to and from the neutral family, R, G, B wrapping round
// 0-255, and every step reaching the conversion through its field.
#include "munsell_fixture.h"

namespace {

using MunsellTest::Fixture;

class MunsellStepsTest : public Fixture {
protected:
    // Puts the notation into the menu and the fields as typing would.
    void set(Munsell& w, const char* family, double hue, double value, double chroma) {
        w.HueMenu->setListIndex(w.HueMenu->findText(QString::fromLatin1(family)));
        w.HVCbox[0]->setText(QString::number(hue, 'f', 1));
        w.HVCbox[1]->setText(QString::number(value, 'f', 1));
        w.HVCbox[2]->setText(QString::number(chroma, 'f', 1));
    }
};

TEST_F(MunsellStepsTest, HueWrapsRoundTheFamilies) {
    Munsell& w = window();
    const struct {
        const char* family;
        double hue;
        bool up;
        const char* toFamily;
        double toHue;
        const char* shown;
    } cases[] = {
        {"R", 10, true, "YR", 0.1, ".1"},   {"YR", 0.1, false, "R", 10, "10.0"}, {"R", 9.9, true, "R", 10, "10.0"},
        {"R", 0.1, false, "RP", 10, "10.0"}, {"RP", 10, true, "R", 0.1, ".1"},   {"G", 0, false, "GY", 9.9, "9.9"},
        {"Y", 5, true, "Y", 5.1, "5.1"},
    };
    for (const auto& c : cases) {
        set(w, c.family, c.hue, 5, 4);
        AppTestSupport::beeps() = 0;
        c.up ? w.HVCarrows_Up(0) : w.HVCarrows_Down(0);
        EXPECT_EQ(w.HueMenu->Text().toStdString(), c.toFamily) << c.family << " " << c.hue;
        EXPECT_DOUBLE_EQ(w.HVCin[0], c.toHue) << c.family << " " << c.hue;
        EXPECT_EQ(text(w.HVCbox[0]), c.shown) << c.family << " " << c.hue;
        EXPECT_EQ(GlobalVariables::PrefMunsell_Hue, c.toFamily);
        EXPECT_EQ(AppTestSupport::beeps(), 0);
    }
}

TEST_F(MunsellStepsTest, ValueAndChromaHeldAtTheirLimits) {
    Munsell& w = window();
    set(w, "PB", 5, 4, 44);
    AppTestSupport::beeps() = 0;
    w.HVCarrows_Up(2);
    EXPECT_EQ(w.HVCin[2], 44);
    EXPECT_EQ(AppTestSupport::beeps(), 1);
    set(w, "Y", 5, 0, 0);
    w.HVCarrows_Down(1);
    w.HVCarrows_Down(2);
    EXPECT_EQ(w.HVCin[1], 0);
    EXPECT_EQ(w.HVCin[2], 0);
    EXPECT_EQ(AppTestSupport::beeps(), 3);

    // Value 9.9 up reaches 10 and the neutral family; up again is held.
    set(w, "G", 5, 9.9, 4);
    const std::string labBefore = text(w.LabOut[0]);
    w.HVCarrows_Up(1);
    EXPECT_EQ(w.HVCin[1], 10);
    EXPECT_EQ(w.HueMenu->Text().toStdString(), "N");
    EXPECT_FALSE(w.HVCbox[0]->isEnabled());
    EXPECT_FALSE(w.HVCbox[2]->isEnabled());
    EXPECT_TRUE(w.HVCarrows[0]->isHidden());
    EXPECT_TRUE(w.HVCarrows[2]->isHidden());
    EXPECT_FALSE(w.HVCarrows[1]->isHidden());
    EXPECT_EQ(text(w.HVCbox[0]), "N");
    EXPECT_EQ(text(w.LabOut[0]), "100");
    EXPECT_NE(text(w.LabOut[0]), labBefore);
    AppTestSupport::beeps() = 0;
    w.HVCarrows_Up(1);
    EXPECT_EQ(w.HVCin[1], 10);
    EXPECT_EQ(AppTestSupport::beeps(), 1);
    EXPECT_EQ(w.HueMenu->Text().toStdString(), "N");
    // A disabled field takes no written text.
    w.HVCbox[2]->setText("7");
    EXPECT_EQ(w.HVCin[2], 4);
    // Back to a family: value 10 drops to 9, the fields come back.
    w.HueMenu->setListIndex(0);
    EXPECT_EQ(w.HVCin[1], 9);
    EXPECT_EQ(text(w.HVCbox[1]), "9.0");
    EXPECT_EQ(text(w.HVCbox[0]), "5.0");
    EXPECT_TRUE(w.HVCbox[0]->isEnabled());
    EXPECT_FALSE(w.HVCarrows[2]->isHidden());
}

TEST_F(MunsellStepsTest, ANewFamilyChecksTheChromaAgain) {
    Munsell& w = window();
    set(w, "PB", 5, 5, 40);
    w.HueMenu->setListIndex(2);  // Y allows 20
    EXPECT_EQ(w.HVCin[2], 20);
    EXPECT_EQ(text(w.HVCbox[2]), "20.0");
}

TEST_F(MunsellStepsTest, RGBWrapsWithoutABeep) {
    Munsell& w = window();
    AppTestSupport::beeps() = 0;
    w.RGBbox[0]->setText("255");
    w.RGBArrows_Up(0);
    EXPECT_EQ(text(w.RGBbox[0]), "0");
    EXPECT_EQ(w.RGBin[0], 0);
    w.RGBArrows_Down(0);
    EXPECT_EQ(text(w.RGBbox[0]), "255");
    w.RGBArrows_Up(2);
    EXPECT_EQ(w.RGBin[1], GlobalVariables::PrefMunsell_RGBin[1]) << "only its own box";
    w.RGBbox[1]->setText("17");
    const std::string hue = text(w.HVC1out[0]);
    w.RGBArrows_Up(1);
    EXPECT_EQ(w.RGBin[1], 18);
    EXPECT_EQ(AppTestSupport::beeps(), 0);
}

}  // namespace

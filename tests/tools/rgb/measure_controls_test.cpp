// The measurement controls of the sides: mode rows and the stored mode per
// instrument, the condition buttons (group height, selection, what is
// stored), and the next-input flags with their lock and tool tips.
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include "app/widgets/next_input_flag.h"
#include "measure_fixture.h"

namespace {

using RgbWindowTest::MeasureFixture;
namespace GV = GlobalVariables;
using sim::Sdk;

class RgbMeasureControls : public MeasureFixture {
protected:
    QStringList rows(int s) {
        QStringList out;
        for (int r = 0; r < window().RGB_modeSel[s]->ListCount(); ++r) out << window().RGB_modeSel[s]->List(r);
        return out;
    }
    ControlArray<RadioButton>& cond(int s) { return s == 0 ? window().MeasCondButtonSp1 : window().MeasCondButtonSp2; }
    int selected(int s) {
        for (int c = 0; c < 3; ++c)
            if (cond(s)[c]->Value()) return c;
        return -1;
    }
    std::vector<bool> enabled(int s) { return {cond(s)[0]->isEnabled(), cond(s)[1]->isEnabled(), cond(s)[2]->isEnabled()}; }
    bool flagShown(int s) { return !window().nextRGB_flag[s]->isHidden(); }
};

TEST_F(RgbMeasureControls, ModeMenuRowsAndStoredModePerInstrument) {
    openSides(false);
    Window1& w = window();
    EXPECT_EQ(rows(0), (QStringList{"Emission", "Ambient", "Reflectance", "Flash"}));
    GV::PrefMeasModeSp1.clear();
    w.BuildModeSelMenu(0);
    EXPECT_EQ(w.RGB_modeSel[0]->Text(), "Reflectance");
    EXPECT_EQ(w.RGBsampleGroup[0]->height(), 81);
    EXPECT_EQ(selected(0), -1) << "no instrument: nothing selected";
    EXPECT_EQ(enabled(0), (std::vector<bool>{false, false, false}));
    // Side 2 is hidden: rows, but no chosen row and nothing stored.
    GV::PrefMeasModeSp2 = "kept";
    w.BuildModeSelMenu(1);
    EXPECT_EQ(w.RGB_modeSel[1]->ListIndex(), -1);
    EXPECT_EQ(GV::PrefMeasModeSp2, "kept");

    struct Case {
        const char* device;
        const char* saved;
        const char* shown;
    };
    for (const Case& c : {Case{"SpyderX", "Reflectance", "Emission"}, Case{"i1Display Pro", "Reflectance", "Emission"},
                          Case{"i1Pro3(SA)", "Flash", "Reflectance"}, Case{"i1Pro2NoAmb", "Ambient", "Reflectance"},
                          Case{"i1Pro2", "Flash", "Flash"}}) {
        SCOPED_TRACE(c.device);
        GV::InstrumentNameInternal = c.device;
        GV::PrefMeasModeSp1 = c.saved;
        w.BuildModeSelMenu(0);
        EXPECT_EQ(w.RGB_modeSel[0]->Text(), c.shown);
        EXPECT_EQ(GV::PrefMeasModeSp1, c.shown);
    }
    // Flash hides the measure buttons and shows the key label; others bring them back.
    EXPECT_TRUE(w.RGB_get[0]->isHidden());
    EXPECT_TRUE(w.RGB_get[2]->isHidden());
    EXPECT_FALSE(w.RGB_i1getText[0]->isHidden());
    selectMode(0, "Emission");
    EXPECT_FALSE(w.RGB_get[0]->isHidden());
    EXPECT_TRUE(w.RGB_i1getText[0]->isHidden());
    EXPECT_EQ(w.RGBsampleGroup[0]->height(), 52);
    EXPECT_TRUE(w.MeasCondButtonSp1[0]->isHidden());
}

TEST_F(RgbMeasureControls, ConditionButtonsPerInstrumentAndWhatIsStored) {
    openSides(true);
    Window1& w = window();
    struct Case {
        const char* device;
        const char* uv;
        const char* pref;
        int selected;
        std::vector<bool> enabled;
    };
    const std::vector<bool> all{true, true, true};
    for (const Case& c : {Case{"i1Pro", "1", "", 2, {false, false, true}}, Case{"i1ProNoAmb", "0", "M1", 0, {true, false, false}},
                          Case{"i1Pro2", "1", "M0", 2, {false, false, true}}, Case{"i1Pro2", "0", "", 0, all},
                          Case{"i1Pro2", "0", "M2", 2, all}, Case{"i1Pro2", "0", "X9", 0, all},
                          Case{"i1Pro3(SA)", "", "", 2, all}, Case{"i1Pro3(LA)NoAmb", "", "M1", 1, all}}) {
        SCOPED_TRACE(std::string(c.device) + " uv " + c.uv + " pref " + c.pref);
        GV::InstrumentNameInternal = c.device;
        GV::Instrument_UVfilter = c.uv;
        GV::PrefMeasCondSp1 = c.pref;
        w.BuildModeSelMenu(0);
        selectMode(0, "Reflectance");
        EXPECT_EQ(selected(0), c.selected);
        EXPECT_EQ(enabled(0), c.enabled);
        EXPECT_EQ(GV::PrefMeasCondSp1, c.pref) << "a selection by code stores nothing";
    }
    // The user's press stores on a free instrument only, on its own side.
    GV::InstrumentNameInternal = "i1Pro2";
    GV::Instrument_UVfilter = "0";
    GV::PrefMeasCondSp1.clear();
    GV::PrefMeasCondSp2 = "M0";
    w.BuildModeSelMenu(0);
    QTest::mouseClick(w.MeasCondButtonSp1[1], Qt::LeftButton);
    EXPECT_EQ(GV::PrefMeasCondSp1, "M1");
    EXPECT_EQ(GV::PrefMeasCondSp2, "M0");
    GV::InstrumentNameInternal = "i1Pro3(SA)";
    w.BuildModeSelMenu(0);
    EXPECT_EQ(selected(0), 1) << "the choice outlives the change of instrument";
    GV::InstrumentNameInternal = "i1Pro";
    w.BuildModeSelMenu(0);
    QTest::mouseClick(w.MeasCondButtonSp1[0], Qt::LeftButton);
    EXPECT_EQ(GV::PrefMeasCondSp1, "M1") << "a fixed condition is never stored";
}

TEST_F(RgbMeasureControls, NextInputFlagsAlternateLockAndFollowTheInstrument) {
    Window1& w = window();
    openSides(false);
    connectPro(Sdk::I1Pro, "i1Pro2", "i1Pro");
    EXPECT_TRUE(flagShown(0));
    EXPECT_EQ(w.nextRGB_flag[0]->toolTip(), "The next i1 key press will take a measurement for this tool!");
    w.Sp2LabIn->setValue(true);
    EXPECT_FALSE(flagShown(0));
    EXPECT_TRUE(flagShown(1));
    EXPECT_EQ(w.InputSideNext(), 1);
    EXPECT_EQ(w.nextRGB_flag[0]->toolTip(), "Click to switch sides for i1 key input, do a right-click to lock/unlock");
    // Readings alternate.
    w.updateFlags(1, false);
    EXPECT_EQ(w.InputSideNext(), 0);
    EXPECT_TRUE(flagShown(0));
    w.updateFlags(0, false);
    EXPECT_EQ(w.InputSideNext(), 1);
    // A contextual click (right, or Ctrl + left) locks: readings stay, borders red.
    auto* flag1 = qobject_cast<NextInputFlag*>(w.nextRGB_flag[1]);
    ASSERT_NE(flag1, nullptr);
    QTest::mouseClick(flag1, Qt::RightButton);
    EXPECT_TRUE(w.flagsLockedNow());
    EXPECT_TRUE(qobject_cast<NextInputFlag*>(w.nextRGB_flag[0])->showsLock());
    w.updateFlags(1, false);
    EXPECT_EQ(w.InputSideNext(), 1);
    // A left click still moves it; the lock stays.
    QTest::mouseClick(flag1, Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(w.InputSideNext(), 0);
    EXPECT_TRUE(w.flagsLockedNow());
    auto* flag0 = qobject_cast<NextInputFlag*>(w.nextRGB_flag[0]);
    QTest::mouseClick(flag0, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_FALSE(w.flagsLockedNow());
    // A release two pixels outside does nothing; one pixel outside counts.
    QTest::mousePress(flag0, Qt::LeftButton, {}, QPoint(6, 6));
    QTest::mouseRelease(flag0, Qt::LeftButton, {}, QPoint(flag0->width() + 2, 6));
    EXPECT_EQ(w.InputSideNext(), 0);
    QTest::mousePress(flag0, Qt::LeftButton, {}, QPoint(6, 6));
    QTest::mouseRelease(flag0, Qt::LeftButton, {}, QPoint(-1, -1));
    EXPECT_EQ(w.InputSideNext(), 1);
    // Locked, then side 2 closed: the lock clears, side 1 is the only one.
    QTest::mouseClick(flag1, Qt::RightButton);
    ASSERT_TRUE(w.flagsLockedNow());
    w.Sp2LabIn->setValue(false);
    EXPECT_FALSE(w.flagsLockedNow());
    EXPECT_FALSE(qobject_cast<NextInputFlag*>(w.nextRGB_flag[0])->showsLock());
    EXPECT_TRUE(flagShown(0));
    EXPECT_EQ(w.InputSideNext(), 0);
    // "Off" hides, "On" shows the same flag again.
    w.manageNextFlags("Off");
    EXPECT_FALSE(flagShown(0));
    w.manageNextFlags("On");
    EXPECT_TRUE(flagShown(0));
    // A colorimeter: no flag, buttons enabled; no instrument: all disabled.
    GV::InstrumentType = "colorimeter";
    w.updateFlags(0, false);
    EXPECT_FALSE(flagShown(0));
    EXPECT_TRUE(w.RGB_get[3]->isEnabled());
    EXPECT_TRUE(w.Calibrate[1]->isEnabled());
    GV::InstrumentNameInternal.clear();
    w.updateFlags(0, false);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(w.RGB_get[i]->isEnabled());
    EXPECT_FALSE(w.Calibrate[0]->isEnabled());
    EXPECT_EQ(w.InputSideNext(), 0);
}

TEST_F(RgbMeasureControls, FlashLabelFollowsTheNextSide) {
    Window1& w = window();
    openSides(true);
    connectPro(Sdk::I1Pro, "i1Pro2", "i1Pro");
    selectMode(0, "Flash");
    selectMode(1, "Flash");
    w.updateFlags(1, true);
    EXPECT_FALSE(w.RGB_i1getText[0]->isHidden());
    EXPECT_TRUE(w.RGB_i1getText[1]->isHidden());
    w.updateFlags(0, false);
    EXPECT_TRUE(w.RGB_i1getText[0]->isHidden());
    EXPECT_FALSE(w.RGB_i1getText[1]->isHidden());
}

}  // namespace

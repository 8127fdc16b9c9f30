// The white-point location dialog: its display buttons by the attached
// screens, the measuring step's title and instructions by instrument, the
// i1Pro key poll (measuring step only, stopped before every reading, its
// error and an unbindable key function), and the callers' road.
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "instrument_dialogs_fixture.h"
#include "state/loaders.h"

namespace InstrumentDialogsTest {
namespace {

class WhitePointLocationTest : public InstrumentDialogTest {
protected:
    void SetUp() override {
        InstrumentDialogTest::SetUp();
        Loaders::load_CCTuv();
    }
    // An i1Pro 2 connected through the launcher, its white a plain spectrum.
    void connectI1Pro() {
        GV::PrefInstrument = "i1Pro / i1Pro 2 (XRGA)";
        sim<int32_t(const char*)>(Sdk::I1Pro, "SIM_AddDevice")("i1Pro");
        top();
        ASSERT_EQ(GV::InstrumentNameInternal, "i1Pro2");
        top().setTimerToolsMode(0);
    }
    static bool closed() { return WhitePointLocation::existing() == nullptr; }
    static std::string text(const QWidget* w) {
        if (auto* l = qobject_cast<const QLabel*>(w)) return l->text().toStdString();
        return qobject_cast<const QAbstractButton*>(w)->text().toStdString();
    }
};

TEST_F(WhitePointLocationTest, DisplayButtonsFollowTheScreens) {
    WhitePointLocation& one = WhitePointLocation::instance();
    EXPECT_EQ(one.windowTitle(), "White Point calibration - Display selection");
    EXPECT_EQ(one.size(), QSize(450, 150));
    EXPECT_EQ(text(one.Message), "Select the display on which the White Point calibration will be done.\n\n"
                                 "The 'Other display' can be on a different computer, or can be\na 'Transparency' viewer.");
    EXPECT_EQ(text(one.LeftDisplayButton), "This display");
    EXPECT_EQ(one.LeftDisplayButton->geometry(), QRect(20, 115, 110, 20));
    EXPECT_EQ(one.OtherDisplayButton->pos(), QPoint(320, 115));
    EXPECT_TRUE(one.RightDisplayButton->isHidden());
    EXPECT_TRUE(one.MeasureButton->isHidden());
    EXPECT_FALSE(one.TimerCalPatch->isActive()) << "no key poll while the displays are offered";
    one.LeftDisplayButton->click();
    EXPECT_EQ(GV::WhitePointCalDisplay, 0);
    EXPECT_EQ(GV::WhitePointCalPos, "display");
    EXPECT_TRUE(closed());

    const struct {
        std::vector<int> lefts;
        int left, right;
    } cases[] = {{{0, 1440}, 0, 1}, {{0, -1920}, 1, 0}, {{0, 0}, 1, 0}, {{0, 1440, -3000}, 0, 1}};
    for (const auto& c : cases) {
        screens.clear();
        for (int l : c.lefts) screens.push_back({l, 0, 1440, 900, std::nullopt});
        WhitePointLocation& two = WhitePointLocation::instance();
        EXPECT_EQ(text(two.LeftDisplayButton), "Left display");
        EXPECT_EQ(two.OtherDisplayButton->pos(), QPoint(170, 115));
        EXPECT_FALSE(two.RightDisplayButton->isHidden());
        two.LeftDisplayButton->click();
        EXPECT_EQ(GV::WhitePointCalDisplay, c.left);
        EXPECT_EQ(GV::WhitePointCalPos, "LEFT");
        WhitePointLocation::instance().RightDisplayButton->click();
        EXPECT_EQ(GV::WhitePointCalDisplay, c.right);
        EXPECT_EQ(GV::WhitePointCalPos, "RIGHT");
        EXPECT_TRUE(closed());
    }
}

TEST_F(WhitePointLocationTest, OtherDisplayNamesTheInstrumentAndItsSettings) {
    GV::Prefi1D3_DisplayType = "BURST";
    GV::PrefSpyder5_CalSource = 5;
    GV::PrefSpyderX_CalSource = 2;
    const struct {
        const char* device;
        const char* title;
        const char* text;
    } cases[] = {
        {"i1Pro2NoAmb", "i1Pro 2",
         "STEP-2: EMISSION CALIBRATION - WHITE POINT\n\nCenter the i1Pro 2 on the other display white patch.\n"
         "Click on 'Measure' or press the i1Pro key when ready."},
        {"i1Pro3(LA)", "i1Pro 3",
         "STEP-2: EMISSION CALIBRATION - WHITE POINT\n\nCenter the i1Pro 3 on the other display white patch.\n"
         "Click on 'Measure' or press the i1Pro key when ready."},
        {"i1Display Pro", "i1Display Pro",
         "i1Display Pro EMISSION CALIBRATION - WHITE POINT\n(PLASMA/CRT MONITOR - Burst mode)\n\nMake sure the "
         "AMBIENT DIFFUSER is OFF.\nCenter the instrument on the other display white patch.\nClick on 'Measure' "
         "when ready."},
        {"Spyder5", "Spyder5",
         "Spyder5 EMISSION CALIBRATION - WHITE POINT\n\n\nCenter the instrument on the other display white "
         "patch.\nClick on 'Measure' when ready."},
        {"SpyderX", "SpyderX",
         "SpyderX EMISSION CALIBRATION - WHITE POINT\n(Cal. matrix : Wide gamut LED)\n\nCenter the instrument on "
         "the other display white patch.\nClick on 'Measure' when ready."},
    };
    for (const auto& c : cases) {
        GV::InstrumentNameInternal = c.device;
        WhitePointLocation& d = WhitePointLocation::instance();
        d.OtherDisplayButton->click();
        EXPECT_EQ(d.windowTitle().toStdString(), std::string("White Point calibration - ") + c.title);
        EXPECT_EQ(text(d.Message), c.text) << c.device;
        EXPECT_EQ(GV::WhitePointCalDisplay, 2);
        EXPECT_EQ(GV::WhitePointCalPos, "OTHER");
        EXPECT_EQ(d.MeasureButton->pos(), QPoint(320, 115)) << "in the place of 'Other display'";
        EXPECT_FALSE(d.MeasureButton->isHidden());
        for (QWidget* b : {(QWidget*)d.LeftDisplayButton, (QWidget*)d.RightDisplayButton, (QWidget*)d.OtherDisplayButton})
            EXPECT_TRUE(b->isHidden());
        d.deleteLater();
        AppTestSupport::processEvents();
    }
}

TEST_F(WhitePointLocationTest, InstrumentKeyMeasuresAndItsErrorsEndTheDialog) {
    connectI1Pro();
    WhitePointLocation& d = WhitePointLocation::instance();
    d.OtherDisplayButton->click();
    ASSERT_TRUE(d.TimerCalPatch->isActive());
    EXPECT_EQ(d.TimerCalPatch->interval(), 100);
    d.TimerCalPatch_Action();  // 1001: not pressed
    EXPECT_FALSE(closed());
    EXPECT_EQ(count(Sdk::I1Pro, "TriggerMeasurement"), 0);
    sim<void(int32_t, int32_t)>(Sdk::I1Pro, "SIM_PressButton")(0, 1);
    d.TimerCalPatch_Action();  // 1000
    EXPECT_EQ(count(Sdk::I1Pro, "TriggerMeasurement"), 1);
    EXPECT_TRUE(closed());
    EXPECT_EQ(GV::WhitePointCalPos, "OTHER");

    // Error 12 from the key state.
    WhitePointLocation& e = WhitePointLocation::instance();
    e.OtherDisplayButton->click();
    fault(Sdk::I1Pro, "GetButtonStatusD", "", 12, 1);
    const std::size_t before = messages.texts().size();
    e.TimerCalPatch_Action();
    ASSERT_EQ(messages.texts().size(), before + 1);
    EXPECT_EQ(messages.texts().back(), "A key-press on the instrument could not be processed (Error code: 12).");
    EXPECT_EQ(GV::WP_CalReturnCode2, 12);
    EXPECT_TRUE(closed());

    // An unbindable key function: told once, the poll stopped, a non-zero code.
    GV::WP_CalReturnCode2 = 0;
    WhitePointLocation& u = WhitePointLocation::instance();
    u.OtherDisplayButton->click();
    Vendor::setFolder(dir.path() / "no-vendor");
    u.TimerCalPatch_Action();
    u.TimerCalPatch_Action();
    Vendor::setFolder(VELQUOR_STANDIN_DIR);
    EXPECT_EQ(messages.texts().size(), before + 2);
    EXPECT_EQ(messages.texts().back(), "The vendor library 'i1Pro' cannot be loaded.");
    EXPECT_NE(GV::WP_CalReturnCode2, 0);
    EXPECT_FALSE(u.TimerCalPatch->isActive());
    EXPECT_TRUE(closed());
}

TEST_F(WhitePointLocationTest, MeasureStopsTheKeyPollFirst) {
    connectI1Pro();
    WhitePointLocation& d = WhitePointLocation::instance();
    d.OtherDisplayButton->click();
    sim<void(int32_t, int32_t)>(Sdk::I1Pro, "SIM_PressButton")(0, 1);  // a press waiting while the user clicks
    clearLog(Sdk::I1Pro);
    d.MeasureButton->click();
    EXPECT_EQ(count(Sdk::I1Pro, "TriggerMeasurement"), 1);
    EXPECT_TRUE(closed());
    for (int i = 0; i < 3; ++i) AppTestSupport::processEvents();
    EXPECT_EQ(count(Sdk::I1Pro, "GetButtonStatusD"), 0);
    EXPECT_EQ(count(Sdk::I1Pro, "TriggerMeasurement"), 1);

    // Another instrument: the poll's first tick stops it.
    GV::PrefInstrument = "Spyder5";
    WhitePointLocation& s = WhitePointLocation::instance();
    s.OtherDisplayButton->click();
    s.TimerCalPatch_Action();
    EXPECT_FALSE(s.TimerCalPatch->isActive());
    EXPECT_FALSE(closed());
}

TEST_F(WhitePointLocationTest, CallersMeasureAnotherDisplayThroughTheDialog) {
    GV::PrefInstrument = "SpyderX";
    addSpyder(Sdk::SpyderX);
    const int64_t xyz[3] = {95047, 100000, 108883};
    sim<void(const int64_t*)>(Sdk::SpyderX, "SIM_SetXYZ")(xyz);
    top();
    ASSERT_EQ(GV::InstrumentNameInternal, "SpyderX");
    Messages::setHandler({});  // the real modal road
    bool seen = false;
    QTimer::singleShot(0, [&] {
        WhitePointLocation* d = WhitePointLocation::existing();
        if (!d) return;
        seen = d->isModal() && d->isVisible();
        d->OtherDisplayButton->click();
        // The measurement's report comes as message boxes: answered from here on.
        Messages::setHandler([](const Messages::Request&) { return Messages::Answer{0}; });
        d->MeasureButton->click();
    });
    Instruments::showWhitePointWindows();
    EXPECT_TRUE(seen);
    EXPECT_EQ(GV::WhitePointCalDisplay, 2);
    EXPECT_EQ(count(Sdk::SpyderX, "GetXYZ"), 1);
    EXPECT_TRUE(closed());
    Messages::setHandler([](const Messages::Request&) { return Messages::Answer{0}; });
}

}  // namespace
}  // namespace InstrumentDialogsTest

// The white-patch window: its texts, placement and layout, the key and the
// instrument-button roads to the reading, through the vendor SDK stand-ins.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <functional>

#include "instruments/display/display_profile.h"
#include "instruments/display/white_cal_patch.h"
#include "instruments/standins.h"
#include "platform/vendor/sdk.h"
#include "white_point_support.h"

namespace {

namespace GV = GlobalVariables;
using Vendor::Sdk;
using Strings = std::vector<std::string>;
using DisplayProfile::Screen;

void wait(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Spins the event loop until `done` holds; false when it does not within
// the time limit (a loaded machine may hold the poll's ticks back a while).
bool waitUntil(const std::function<bool()>& done, int ms = 10000) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        wait(10);
    }
    return true;
}

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void pressKey(QWidget& w, int key = Qt::Key_A, const QString& text = QStringLiteral("a")) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&w, &press);
}

class WhitePatchWindow : public InstrumentTest {
protected:
    void SetUp() override {
        InstrumentTest::SetUp();
        Loaders::loadIlluminants();
        Loaders::load_CCTuv();
        GV::WhitePointCalPos = "LEFT";
        GV::WhitePointCalDisplay = 0;
    }
    void TearDown() override {
        if (WhiteCalPatch::exists()) WhiteCalPatch::instance().close();
        settle();
        DisplayProfile::setSource({});
        InstrumentTest::TearDown();
    }

    // A connected i1Pro 2 (through the i1Pro SDK) whose readings give a white.
    void connectI1Pro2() {
        const int d = sim::addDevice(Sdk::I1Pro, "i1Pro");
        const uint64_t h = sim::handle(Sdk::I1Pro, d);
        ASSERT_EQ(Vendor::I1::OpenDevice(Vendor::I1Family::Pro, h), 0);
        GV::i1Pro2_Handle = GV::Integer(h);
        GV::PrefInstrument = "i1Pro / i1Pro 2 (XRGA)";
        GV::InstrumentNameInternal = "i1Pro2";
        std::array<float, 36> spectrum;
        spectrum.fill(1.0f);
        sim::fn<void(int32_t, const float*)>(Sdk::I1Pro, "SIM_SetSpectrum")(d, spectrum.data());
        sim::clearLog(Sdk::I1Pro);
    }
    void connectI1d3() {
        sim::fn<void(int32_t)>(Sdk::I1d3, "SIM_SetDeviceCount")(1);
        const double xyz[3] = {114.059, 120, 130.658};
        sim::fn<void(const double*)>(Sdk::I1d3, "SIM_SetXYZ")(xyz);
        uint64_t h = 0;
        ASSERT_EQ(Vendor::I1d3::Initialize(), 0);
        ASSERT_EQ(Vendor::I1d3::GetDeviceHandle(0, &h), 0);
        ASSERT_EQ(Vendor::I1d3::DeviceOpen(h), 0);
        GV::i1D3_Handle = GV::Integer(h);
        GV::PrefInstrument = "i1Display Pro";
        GV::InstrumentNameInternal = "i1Display Pro";
    }

    WhitePointLabels labels;
};

}  // namespace

TEST(WhitePatchTexts, TitleAndInstructionsByInstrument) {
    GV::Prefi1D3_DisplayType = "LCD";
    GV::PrefSpyder5_CalSource = 2;
    GV::PrefSpyderX_CalSource = 2;
    const Strings centre = {"", "Center the instrument on the white patch.", "", "Type ANY keyboard key when ready."};
    struct Case { const char* name; const char* title; Strings lines; };
    const Case cases[] = {
        {"i1ProNoAmb", "i1Pro", {"STEP-2: EMISSION CALIBRATION - WHITE POINT", "", "Center the i1Pro on the white patch.", "", "Type ANY keyboard key or press the i1Pro key when ready."}},
        {"i1Pro2", "i1Pro 2", {"STEP-2: EMISSION CALIBRATION - WHITE POINT", "", "Center the i1Pro 2 on the white patch.", "", "Type ANY keyboard key or press the i1Pro key when ready."}},
        {"i1Pro3(LA)NoAmb", "i1Pro 3", {"STEP-2: EMISSION CALIBRATION - WHITE POINT", "", "Center the i1Pro 3 on the white patch.", "", "Type ANY keyboard key or press the i1Pro key when ready."}},
        {"i1Display Pro", "i1Display Pro", {"i1Display Pro EMISSION CALIBRATION - WHITE POINT", "(LCD MONITOR)", "", "Make sure the AMBIENT DIFFUSER is OFF.", "", "Center the instrument on the white patch.", "", "Type ANY keyboard key when ready."}},
        {"Spyder5", "Spyder5", {"Spyder5 EMISSION CALIBRATION - WHITE POINT", "(Cal. matrix : Any monitor)", "", "Center the instrument on the white patch.", "", "Type ANY keyboard key when ready."}},
        {"SpyderX", "SpyderX", {"SpyderX EMISSION CALIBRATION - WHITE POINT", "(Cal. matrix : Wide gamut LED)", "", "Center the instrument on the white patch.", "", "Type ANY keyboard key when ready."}},
    };
    for (const Case& c : cases) {
        const auto t = WhiteCalPatch::textsFor(c.name);
        EXPECT_EQ(t.title, c.title) << c.name;
        EXPECT_EQ(t.lines, c.lines) << c.name;
    }

    struct Setting { const char* type; const char* line; };
    for (const Setting& s : {Setting{"CRT", "(CRT MONITOR)"}, Setting{"BURST", "(PLASMA/CRT MONITOR - Burst mode)"}}) {
        GV::Prefi1D3_DisplayType = s.type;
        EXPECT_EQ(WhiteCalPatch::textsFor("i1Display Pro").lines.at(1), s.line);
    }
    GV::Prefi1D3_DisplayType = "OLED";  // neither heading nor type line: two empty lines first
    EXPECT_EQ(WhiteCalPatch::textsFor("i1Display Pro").lines,
              (Strings{"", "Make sure the AMBIENT DIFFUSER is OFF.", "", "Center the instrument on the white patch.", "",
                       "Type ANY keyboard key when ready."}));

    struct Matrix { GV::Integer five, x; const char* fiveLine; const char* xLine; };
    const Matrix matrices[] = {
        {4, 0, "(Cal. matrix : Wide gamut LCD w/CCFL backlight)", "(Cal. matrix : Any monitor)"},
        {6, 1, "(Cal. matrix : Wide gamut LCD w/RGB LED backlight)", "(Cal. matrix : Standard gamut LED)"},
        {7, 3, "(Cal. matrix : Wide gamut LCD w/CCFL2 backlight)", "(Cal. matrix : GB LED)"},
        {3, 9, "", ""},  // other values: an empty line in place of the matrix line
    };
    for (const Matrix& m : matrices) {
        GV::PrefSpyder5_CalSource = m.five;
        GV::PrefSpyderX_CalSource = m.x;
        EXPECT_EQ(WhiteCalPatch::textsFor("Spyder5").lines.at(1), m.fiveLine);
        EXPECT_EQ(WhiteCalPatch::textsFor("SpyderX").lines.at(1), m.xLine);
        EXPECT_EQ(WhiteCalPatch::textsFor("SpyderX").lines.at(0), "SpyderX EMISSION CALIBRATION - WHITE POINT");
    }
    GV::Prefi1D3_DisplayType.clear();
    GV::PrefSpyder5_CalSource = GV::PrefSpyderX_CalSource = 0;
}

TEST(WhitePatchLayout, PatchAndInstructionsFollowTheWindowSize) {
    struct Case { int w, h; double scale; WhiteCalPatch::Layout want; };
    const Case cases[] = {
        {1920, 1080, 1.0, {240, 840, 420, 730, 705}},
        {1366, 768, 1.0, {170, 598, 299, 453, 514}},  // 1366 / 8 = 170.75, truncated
        {600, 500, 1.0, {70, 265, 215, 70, 330}},     // narrower than 640: 70 x RectScale
        {600, 500, 1.5, {105, 247, 197, 70, 347}},
    };
    for (const Case& c : cases) {
        const auto l = WhiteCalPatch::layoutFor(c.w, c.h, c.scale);
        EXPECT_EQ(std::tie(l.side, l.patchLeft, l.patchTop, l.messageLeft, l.messageTop),
                  std::tie(c.want.side, c.want.patchLeft, c.want.patchTop, c.want.messageLeft, c.want.messageTop))
            << c.w << " x " << c.h;
    }
}

TEST_F(WhitePatchWindow, OpensFullScreenOnTheChosenDisplay) {
    connectI1d3();
    GV::Prefi1D3_DisplayType = "CRT";
    DisplayProfile::setSource([] {
        return std::vector<Screen>{Screen{100, 0, 1920, 1080, std::nullopt}, Screen{2020, 0, 1366, 768, std::nullopt}};
    });
    GV::WhitePointCalDisplay = 1;
    WhiteCalPatch& w = WhiteCalPatch::instance();
    settle();
    EXPECT_EQ(w.windowTitle(), "i1Display Pro");
    EXPECT_EQ(w.Message->text().toStdString(), "i1Display Pro EMISSION CALIBRATION - WHITE POINT\n(CRT MONITOR)\n\nMake "
                                               "sure the AMBIENT DIFFUSER is OFF.\n\nCenter the instrument on the "
                                               "white patch.\n\nType ANY keyboard key when ready.");
    EXPECT_TRUE(w.isFullScreen());
    EXPECT_EQ(w.normalGeometry().x(), 2020) << "moved to the second screen's left edge first";
    EXPECT_EQ(beeps.size(), 1u);
    EXPECT_TRUE(w.TimerCalPatch->isActive());
    EXPECT_EQ(w.TimerCalPatch->interval(), 100);
    EXPECT_EQ(w.RectScale, 1.0);
    const auto l = WhiteCalPatch::layoutFor(w.width(), w.height(), 1.0);
    EXPECT_EQ(w.Rectangle1->geometry(), QRect(l.patchLeft, l.patchTop, l.side, l.side));
    EXPECT_EQ(w.Message->geometry(), QRect(l.messageLeft, l.messageTop, 460, 160));
    w.close();
    settle();
    EXPECT_FALSE(WhiteCalPatch::exists());

    // With one screen the window is not moved, whatever the chosen display.
    DisplayProfile::setSource([] { return std::vector<Screen>{Screen{500, 0, 1920, 1080, std::nullopt}}; });
    EXPECT_EQ(WhiteCalPatch::instance().normalGeometry().x(), 0);
    GV::Prefi1D3_DisplayType.clear();
}

TEST_F(WhitePatchWindow, AKeyMeasuresWithTheChosenInstrumentAndCloses) {
    connectI1d3();
    WhiteCalPatch& w = WhiteCalPatch::instance();
    wait(250);
    EXPECT_EQ(sim::count(Sdk::I1Pro, "GetButtonStatusD"), 0) << "the poll serves the i1Pro family only";
    pressKey(w, Qt::Key_Shift, QString());
    EXPECT_EQ(sim::count(Sdk::I1d3, "MeasureXYZ"), 0) << "a modifier alone is no key";
    pressKey(w);
    settle();
    EXPECT_EQ(sim::count(Sdk::I1d3, "MeasureXYZ"), 1);
    EXPECT_TRUE(GV::CalWPsuccess);
    EXPECT_FALSE(WhiteCalPatch::exists());

    // Another instrument name: a key closes the window without measuring.
    GV::PrefInstrument = "ColorMunki";
    pressKey(WhiteCalPatch::instance());
    settle();
    EXPECT_EQ(sim::count(Sdk::I1d3, "MeasureXYZ"), 1);
    EXPECT_FALSE(WhiteCalPatch::exists());
}

TEST_F(WhitePatchWindow, TheInstrumentButtonMeasuresOnce) {
    connectI1Pro2();
    WhiteCalPatch::instance();
    EXPECT_TRUE(waitUntil([] { return sim::count(Sdk::I1Pro, "GetButtonStatusD") >= 2; }))
        << sim::count(Sdk::I1Pro, "GetButtonStatusD") << " polls";
    EXPECT_TRUE(WhiteCalPatch::exists()) << "not pressed: the poll goes on";
    sim::pressButton(Sdk::I1Pro, 0);
    EXPECT_TRUE(waitUntil([] { return !WhiteCalPatch::exists(); }));
    wait(250);  // the poll's period and more: no further reading
    settle();
    EXPECT_EQ(sim::count(Sdk::I1Pro, "TriggerMeasurement"), 1);
    EXPECT_EQ(messages.texts().size(), 1u);  // the result
    EXPECT_TRUE(GV::CalWPsuccess);
}

TEST_F(WhitePatchWindow, AButtonErrorClosesWithoutMeasuring) {
    connectI1Pro2();
    sim::fault(Sdk::I1Pro, "GetButtonStatusD", "", 7);
    bool hiddenAtMessage = false;
    Messages::setHandler([&](const Messages::Request& r) {
        hiddenAtMessage = WhiteCalPatch::exists() && !WhiteCalPatch::instance().isVisible();
        EXPECT_EQ(r.text, "A key-press on the instrument could not be processed (Error code: 7).");
        return Messages::Answer{};
    });
    WhiteCalPatch::instance();
    EXPECT_TRUE(waitUntil([] { return !WhiteCalPatch::exists(); })) << "the poll's first tick";
    settle();
    EXPECT_TRUE(hiddenAtMessage);
    EXPECT_EQ(GV::WP_CalReturnCode2, 7);
    EXPECT_EQ(sim::count(Sdk::I1Pro, "TriggerMeasurement"), 0);
    EXPECT_EQ(sim::count(Sdk::I1Pro, "GetButtonStatusD"), 1);
}

// The key road stops the button poll before it measures: a press of the
// instrument's button while the reading shows its result starts no second one.
TEST_F(WhitePatchWindow, TheKeyRoadStopsThePoll) {
    connectI1Pro2();
    int shown = 0;
    Messages::setHandler([&](const Messages::Request&) {
        if (++shown == 1) {
            sim::pressButton(Sdk::I1Pro, 0);
            wait(350);  // the poll would tick three times here
        }
        return Messages::Answer{};
    });
    pressKey(WhiteCalPatch::instance());
    settle();
    EXPECT_EQ(sim::count(Sdk::I1Pro, "TriggerMeasurement"), 1);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(WhiteCalPatch::exists());
}

TEST_F(WhitePatchWindow, ShownModallyUntilItCloses) {
    connectI1d3();
    QTimer::singleShot(100, [] { pressKey(WhiteCalPatch::instance()); });
    WhiteCalPatch::showModal();
    EXPECT_EQ(sim::count(Sdk::I1d3, "MeasureXYZ"), 1);
    settle();
    EXPECT_FALSE(WhiteCalPatch::exists());
}

// The launcher's instrument panel wired to its controls: connecting through
// the instrument list, the 300 ms button poll pressing the measure button of
// the tool window in front, and releasing the vendor libraries on a switch and
// on quitting. The vendor libraries are the test stand-ins.
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "app_fixture.h"
#include "instruments/drivers.h"
#include "platform/vendor/binder.h"

using namespace AppTestSupport;

namespace {

namespace GV = GlobalVariables;

template <class Fn>
Fn* sim(Vendor::Sdk sdk, const char* name) {
    return Vendor::bind<Fn>(sdk, name);
}

std::string simLog(Vendor::Sdk sdk) {
    char text[8192] = {};
    sim<int32_t(char*, int32_t)>(sdk, "SIM_Log")(text, sizeof text);
    return text;
}

// A CRI window whose measure button counts its clicks and, like every
// measuring tool, shows the not-connected dialog without an instrument.
class TestCriWindow : public ToolWindow {
public:
    TestCriWindow() : ToolWindow(ToolTable::CRI, QStringLiteral("CRI"), Design{QSize(300, 200), false, false}) {
        measure = new QPushButton(QStringLiteral("Get Ambient"), content());
        QObject::connect(measure, &QPushButton::clicked, [this] {
            ++measured;
            if (GV::InstrumentNameInternal.empty()) GV::InstrumentNotConnected();
        });
    }
    QAbstractButton* measureButton() override { return measure; }
    void manageNextFlags(const std::string& state) override { markers.push_back(state); }

    QPushButton* measure = nullptr;
    int measured = 0;
    std::vector<std::string> markers;

    static QPointer<TestCriWindow>& slot() {
        static QPointer<TestCriWindow> s;
        return s;
    }
    static TestCriWindow& instance() { return ToolWindow::access(slot()); }
    static void install() {
        ToolTable::setAccessor(ToolTable::CRI, {[]() -> ToolWindow& { return instance(); },
                                                []() -> ToolWindow* { return ToolWindow::existing(slot()); }});
    }
};

class InstrumentPanel : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Vendor::setFolder(VELQUOR_STANDIN_DIR);
        for (auto sdk : {Vendor::Sdk::I1Pro, Vendor::Sdk::Spyder5}) sim<void()>(sdk, "SIM_Reset")();
        TestCriWindow::install();
    }
    void TearDown() override {
        AppTest::TearDown();
        Vendor::setFolder({});
    }
    void addI1Pro() { sim<int32_t(const char*)>(Vendor::Sdk::I1Pro, "SIM_AddDevice")("i1Pro"); }
};

TEST_F(InstrumentPanel, AButtonPressMeasuresInTheToolInFront) {
    addI1Pro();
    TopWindow& w = top();
    ASSERT_EQ(GV::InstrumentNameInternal, "i1Pro2");
    EXPECT_EQ(w.InstrumentList->currentText(), "i1Pro / i1Pro 2 (XRGA)");
    EXPECT_EQ(w.InstrumentOKlight->fill(), QColor(0, 0xFF, 0));
    EXPECT_EQ(w.MeasModeStatus[3]->fill(), QColor(0x79, 0xFF, 0xFF));  // "Flash" offered
    EXPECT_EQ(w.MeasModeStatus[3]->border(), QColor(0, 0, 0xFF));
    EXPECT_TRUE(w.TimerTools->isActive());
    EXPECT_FALSE(w.DisplayMessage->isVisibleTo(&w));

    TestCriWindow& cri = TestCriWindow::instance();
    cri.Show();
    processEvents();
    ASSERT_EQ(GV::frontmostTool(), "CRI");
    sim<void(int32_t, int32_t)>(Vendor::Sdk::I1Pro, "SIM_PressButton")(0, 1);
    QSignalSpy ticks(w.TimerTools, &QTimer::timeout);
    ASSERT_TRUE(ticks.wait(1000));
    processEvents();
    EXPECT_EQ(cri.measured, 1);
    EXPECT_EQ(cri.markers, std::vector<std::string>{"On"});
    EXPECT_EQ(w.lastFrontTool, "CRI");
    ASSERT_TRUE(ticks.wait(1000));
    EXPECT_EQ(cri.measured, 1);  // one press, one measurement
}

TEST_F(InstrumentPanel, SwitchingAndQuittingReleaseTheLibraries) {
    addI1Pro();
    TopWindow& w = top();
    ASSERT_EQ(GV::InstrumentNameInternal, "i1Pro2");
    ASSERT_EQ(sim<int32_t(int32_t)>(Vendor::Sdk::I1Pro, "SIM_IsOpen")(0), 1);

    // The user picks the Spyder5, which is not there: the i1Pro is released
    // and the poll stops at its next tick.
    w.InstrumentList->setCurrentIndex(3);
    EXPECT_EQ(GV::PrefInstrument, "Spyder5");
    EXPECT_EQ(GV::InstrumentNameInternal, "");
    EXPECT_EQ(sim<int32_t(int32_t)>(Vendor::Sdk::I1Pro, "SIM_IsOpen")(0), 0);
    EXPECT_EQ(GV::i1Pro2_Handle, 0);
    EXPECT_EQ(w.InstrumentOKlight->fill(), QColor(0xFF, 0, 0));
    w.TimerTools_Action();
    EXPECT_FALSE(w.TimerTools->isActive());

    // Back to the i1Pro, then the quit road closes it and resets the library.
    w.InstrumentList->setCurrentIndex(1);
    ASSERT_EQ(GV::InstrumentNameInternal, "i1Pro2");
    sim<void()>(Vendor::Sdk::I1Pro, "SIM_ClearLog")();
    closeAllWindows();
    EXPECT_EQ(simLog(Vendor::Sdk::I1Pro), "CloseDevice 0\nSetGlobalOption Reset=All\n");
    EXPECT_EQ(GV::i1Pro2_Handle, 0);
}

TEST_F(InstrumentPanel, MeasuringWithoutAnInstrumentOffersToConnect) {
    top();
    ASSERT_EQ(GV::InstrumentNameInternal, "");
    TestCriWindow& cri = TestCriWindow::instance();
    addI1Pro();
    messages.queue({1, {}});  // "Try to connect"
    cri.measure->click();
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].text, "The instrument is probably not connected! Please check.");
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(GV::InstrumentNameInternal, "i1Pro2");
    EXPECT_EQ(top().InstrumentList->currentText(), "i1Pro / i1Pro 2 (XRGA)");
    EXPECT_EQ(top().InstrumentOKlight->fill(), QColor(0, 0xFF, 0));
}

}  // namespace

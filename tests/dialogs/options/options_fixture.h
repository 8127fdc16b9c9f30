// The preferences window's fixture: the shell's fixture, the settings the
// window shows at known values, a recorder in place of the tool windows'
// operations (plain tool windows of each class stand in the registry), and
// the window closed after each test.
#pragma once
#include <QApplication>
#include <map>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/window_registry.h"
#include "dialogs/options/options.h"
#include "dialogs/options/tool_services.h"
#include "instruments/display/display_profile.h"
#include "state/GlobalVariables.h"
#include "support/locale_scope.h"

namespace OptionsTest {

namespace GV = GlobalVariables;
using OptionsLinks::Op;
using GlobalVariables::Integer;

// What a stand-in tool window holds, as the handlers ask it.
struct Facts {
    int measListRows = 0;
    int samples = 0;
    int checkedRow = -1;
    bool dm3 = false;
    bool fcEmpty[2] = {true, true};
    std::string ralCond = "";
    int isoTest = 0;
    bool isoStatus = false;  // a reading of P1, P2 or T1
    bool throws = false;     // every operation fails
};

// Records "Token.op(arg)" for every operation run.
class Recorder : public OptionsLinks::ToolServices {
public:
    std::vector<std::string> calls;
    std::map<const ToolWindow*, Facts> facts;

    void run(ToolWindow& w, Op op, int arg) override {
        const Facts& f = facts[&w];
        calls.push_back(w.tool().token + "." + OptionsLinks::opName(op) + "(" + std::to_string(arg) + ")");
        if (f.throws) throw std::runtime_error("broken " + w.tool().token);
    }
    int measListRows(ToolWindow& w) override { return facts[&w].measListRows; }
    int samplesNumber(ToolWindow& w) override { return facts[&w].samples; }
    int firstCheckedRow(ToolWindow& w) override { return facts[&w].checkedRow; }
    bool DM3_mode(ToolWindow& w) override { return facts[&w].dm3; }
    bool fcSideEmpty(ToolWindow& w, int side) override { return facts[&w].fcEmpty[side]; }
    std::string RAL_MeasCond(ToolWindow& w) override { return facts[&w].ralCond; }
    int ISO_test(ToolWindow& w) override { return facts[&w].isoTest; }
    bool ISO_testStatus(ToolWindow& w, int, int) override { return facts[&w].isoStatus; }
};

// A plain tool window of one class that records the profile watch's call.
class StandInTool : public ToolWindow {
public:
    StandInTool(int row, Recorder& r)
        : ToolWindow(row, QString::fromStdString(ToolTable::rows()[row].caption), {QSize(200, 100)}), r_(r) {}
    bool DisplayProfileChanged() override {
        r_.calls.push_back(tool().token + ".DisplayProfileChanged");
        return false;
    }

private:
    Recorder& r_;
};

class OptionsWindow : public AppTestSupport::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        OptionsLinks::setServices(&recorder);
        Desktop::setOpener([](const QUrl& url) {
            AppTestSupport::openedUrls().push_back(url);
            return true;
        });
        GV::DeltaPad = 0.2;
        GV::DeltaExtent = 22;
        GV::gammaMode = 1;
        GV::PrefRGBvsRGB_CAT = "CIECAT02";
        GV::PrefRGBvsRGB_clipXYZ = "1";
        GV::RefSampleMode = 0;
        GV::PrefCRI_stdCAT02 = 0;
        GV::Pref_Interpolation = 0;
        GV::PrefDisplayType = "LCD";
        GV::Prefi1D3_DisplayType = "LCD";
        GV::PrefMeasurements = "PRECISION";
        GV::Prefi1Pro2_Adaptive = "NO";
        GV::Prefi1Pro3_Adaptive = "NO";
        GV::DIMmode = 0;
        GV::hideCanvasMode = 0;
        GV::printMode = 1;
        GV::LChBorderMode = 1;
        GV::ListBorderMode = 0;
        GV::GUImode = 0;
        GV::space1mode = 0;
        GV::space2mode = 0;
        GV::grColorDim = 0xC0C0C0;
        GV::grColor = 0xFFFFFF;
        GV::displayProfilesName.clear();
        GV::displayProfilesPath.clear();
        setScreens(1);
    }
    void TearDown() override {
        if (Options* o = Options::existing()) o->close();
        AppTestSupport::processEvents();
        DisplayProfile::setSource({});
        Desktop::setOpener([](const QUrl&) { return true; });
        AppTest::TearDown();  // installs the tools' own services again
    }

    // n screens side by side, none with a profile.
    static void setScreens(int n) {
        DisplayProfile::setSource([n] {
            std::vector<DisplayProfile::Screen> s;
            for (int i = 0; i < n; ++i) s.push_back({1440 * i, 0, 1440, 875, std::nullopt});
            return s;
        });
    }

    // A plain window of the tool's class in the registry, in front.
    ToolWindow* tool(int row, Facts f = {}) {
        auto* w = new StandInTool(row, recorder);
        WindowRegistry::instance().add(w);
        recorder.facts[w] = f;
        return w;
    }

    Options& open() { return Options::instance(); }
    std::vector<std::string> takeCalls() { return std::exchange(recorder.calls, {}); }
    std::vector<std::string> texts() const { return messages.texts(); }

    Recorder recorder;
    LocaleScope locale{QLocale::c()};
};

}  // namespace OptionsTest

// Mended fault: the tools' measure, load, save, drop and export roads
// switched the launcher's button poll off and on by hand, so an exception
// on the way (one of a kind no road catches, out of a stubbed message or
// dialog) left the instrument's key dead in every window. Each road now
// pauses the poll with its one scope guard: the poll runs again however the
// road ends.
#include <QUrl>
#include <functional>

#include "app/exception_text.h"
#include "app_fixture.h"
#include "instruments/drivers.h"
#include "support/i1pro_standins.h"
#include "tools/density/density_window.h"
#include "tools/mi/mi_window.h"
#include "tools/munsell/munsell_window.h"
#include "tools/ral/ral_window.h"
#include "tools/rereradod/fc_window.h"
#include "tools/whiteness/standin_fixture.h"
#include "tools/whiteness/whiteness_window.h"

using namespace AppTestSupport;

namespace {

struct StubFailure {};  // no standard kind: nothing on the roads catches it

struct Road {
    const char* name;
    int row;                    // the tool window, -1 none
    bool reads;                 // the road asks the instrument: a trigger that fails gives its message
    std::size_t throwAt;        // the request that throws, counted from the road's first
    std::function<void(ToolWindow*)> run;
};

template <class W>
W& as(ToolWindow* w) {
    return static_cast<W&>(*w);
}

QList<QUrl> folderUrl(const std::filesystem::path& folder) {
    return {QUrl::fromLocalFile(QString::fromStdString(folder.string()))};  // a folder: the drop's message
}

class PollRoads : public WhitenessTest::StandInFixture {
protected:
    void SetUp() override {
        StandInFixture::SetUp();
        std::filesystem::create_directories(dir.path() / "a folder");
    }
};

TEST_F(PollRoads, AnExceptionOnAnyRoadLeavesThePollRunning) {
    const std::filesystem::path folder = dir.path() / "a folder";
    const std::vector<Road> roads = {
        {"Munsell Measure", ToolTable::Munsell, true, 0, [](ToolWindow* w) { as<Munsell>(w).MunsellGet->click(); }},
        {"Munsell Save to file...", ToolTable::Munsell, false, 0, [](ToolWindow* w) { as<Munsell>(w).Export_Action(); }},
        {"RAL Get RAL", ToolTable::RAL, true, 0, [](ToolWindow* w) { as<RAL>(w).RALget->click(); }},
        {"RAL Save to file...", ToolTable::RAL, false, 0, [](ToolWindow* w) { as<RAL>(w).Export_Action(); }},
        {"RAL Load file...", ToolTable::RAL, false, 0, [](ToolWindow* w) { as<RAL>(w).RAL_loadData_Action(); }},
        {"RAL drop", ToolTable::RAL, false, 0,
         [&](ToolWindow* w) {
             ASSERT_TRUE(as<RAL>(w).RAL_loadData_DropObject(folderUrl(folder)));
             as<RAL>(w).DropTimer->DropTimer_Action();
         }},
        {"RereRadod Get Ref.", ToolTable::FC, true, 0, [](ToolWindow* w) { as<FC>(w).FC_getData_Action(0); }},
        {"RereRadod Save to file...", ToolTable::FC, false, 0, [](ToolWindow* w) { as<FC>(w).Export_Action(); }},
        {"Whiteness Paper on Bk", ToolTable::Whiteness, true, 0,
         [](ToolWindow* w) { as<Whiteness>(w).Wh_getData_Action(0); }},
        {"Whiteness Check Bk back.", ToolTable::Whiteness, true, 0,
         [](ToolWindow* w) { as<Whiteness>(w).Wh_getBacking_Action(0); }},
        {"Density Save to file...", ToolTable::Density, false, 0, [](ToolWindow* w) { as<Density>(w).Export_Action(); }},
        {"MI Load...", ToolTable::MI, false, 0, [](ToolWindow* w) { as<MI>(w).MI_loadData_Action(0); }},
        {"MI ambient Load...", ToolTable::MI, false, 0, [](ToolWindow* w) { as<MI>(w).MI_loadAMBIENT_Action(0); }},
        {"MI Save...", ToolTable::MI, false, 0, [](ToolWindow* w) { as<MI>(w).SaveMeas_Action(); }},
        {"MI drop", ToolTable::MI, false, 0,
         [&](ToolWindow* w) {
             ASSERT_TRUE(as<MI>(w).MI_loadData_DropObject(0, folderUrl(folder)));
             as<MI>(w).DropTimer_Action();
         }},
        {"MI ambient drop", ToolTable::MI, false, 0,
         [&](ToolWindow* w) {
             ASSERT_TRUE(as<MI>(w).MI_loadAMBIENT_DropObject(0, folderUrl(folder)));
             as<MI>(w).DropTimer_Action();
         }},
        // Its first question comes before the pause: "Check!" there.
        {"the lamp restore", -1, true, 1, [](ToolWindow*) { Instruments::InstrumentLampRestore(); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        closeAllWindows();
        StandIns::reset();
        if (road.reads) StandIns::fault(StandIns::connect("i1Pro", false), "TriggerMeasurement", "", 52);
        ToolWindow* w = road.row >= 0 ? &ToolTable::window(road.row) : nullptr;
        processEvents();
        top().setTimerToolsMode(2);
        const std::size_t from = messages.requests().size();
        bool thrown = false;
        messages.watch([&](const Messages::Request&) {
            if (thrown || messages.requests().size() - from != road.throwAt + 1) return;
            thrown = true;
            throw StubFailure{};
        });
        // As a control's handler runs: the guard tells of what leaves it.
        Errors::guarded(Errors::kHandlerHeadline, [&] { road.run(w); });
        messages.watch({});
        processEvents();
        EXPECT_TRUE(thrown) << "no request came to throw from";
        EXPECT_TRUE(pollRuns());
    }
}

}  // namespace

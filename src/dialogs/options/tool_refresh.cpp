#include "dialogs/options/tool_refresh.h"

#include <QColor>
#include <exception>

#include "app/exception_text.h"
#include "app/tool_table.h"
#include "app/tool_window.h"
#include "app/window_registry.h"
#include "dialogs/options/tool_services.h"
#include "state/GlobalVariables.h"

namespace OptionsLinks {

namespace {

ToolServices*& current() {
    static ToolServices* s = nullptr;
    return s;
}

// The steps of one tool window for the re-run after a preference change.
void rerun(ToolWindow& w, ToolServices& s) {
    switch (w.toolRow()) {
    case ToolTable::RGB:
        if (GlobalVariables::GUImode == 0) {
            s.run(w, Op::recalcLeft);
            s.run(w, Op::recalcRight);
        } else if (GlobalVariables::GUImode == 1) {
            s.run(w, Op::recalcLeft);
        } else {
            s.run(w, Op::recalcRight);
        }
        break;
    case ToolTable::Munsell:
        s.run(w, Op::Munsell_HVC2Lab);
        s.run(w, Op::RGBprime2HVC);
        s.run(w, Op::Delta_Munsell);
        break;
    case ToolTable::CRI:
        if (s.measListRows(w) > 0) s.run(w, Op::displayUpdate);
        break;
    case ToolTable::Density:
        s.run(w, s.DM3_mode(w) ? Op::DM3_RECOMP : Op::D_RECOMP);
        break;
    case ToolTable::FC:
        if (!s.fcSideEmpty(w, 0)) s.run(w, Op::FC_input, 0);
        if (!s.fcSideEmpty(w, 1)) s.run(w, Op::FC_input, 1);
        break;
    case ToolTable::Graph:
        s.run(w, Op::GRAPH_RECOMPcolor);
        break;
    case ToolTable::MI:
        s.run(w, Op::MI_CIIcompute, 0);
        s.run(w, Op::MI_CIIcompute, 1);
        break;
    case ToolTable::RAL: {
        const std::string cond = s.RAL_MeasCond(w);
        for (int c = 0; c < 3; ++c)
            if (cond.find("M" + std::to_string(c)) != std::string::npos) s.run(w, Op::RAL_COMPcolor, c);
        break;
    }
    default:
        break;  // ISO 3664 and Whiteness are never re-run
    }
}

bool selects(const std::string& tool, const ToolWindow& w) {
    switch (w.toolRow()) {
    case ToolTable::ISO3664:
    case ToolTable::Whiteness:
        return false;
    default:
        return tool == "All" || tool == w.tool().token;
    }
}

void tellFailures(const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    std::string text = "(Exception error) Not every open tool could be brought up to date:";
    for (const std::string& l : lines) text += "\n" + l;
    text += "\nPlease contact Orvanel for help.";
    Errors::showReport(text);
}

std::string failureLine(const ToolWindow& w, const char* message) {
    return w.tool().caption + ": " + (message && *message ? message : "unknown error");
}

}  // namespace

ToolServices* services() { return current(); }
void setServices(ToolServices* s) { current() = s; }

std::vector<ToolWindow*> toolWindowsFrontToBack() {
    std::vector<ToolWindow*> out;
    for (QWidget* w : WindowRegistry::instance().windows())
        if (auto* t = qobject_cast<ToolWindow*>(w); t && !t->isClosed()) out.push_back(t);
    return out;
}

void forEachGuarded(const std::vector<ToolWindow*>& windows, const std::function<void(ToolWindow&)>& step) {
    std::vector<std::string> failures;
    for (ToolWindow* w : windows) {
        try {
            step(*w);
        } catch (const std::exception& e) {
            failures.push_back(failureLine(*w, e.what()));
        } catch (...) {
            failures.push_back(failureLine(*w, nullptr));
        }
    }
    tellFailures(failures);
}

void UpdateOpenedTools(const std::string& tool) {
    ToolServices* s = services();
    if (!s) return;
    std::vector<ToolWindow*> chosen;
    const std::vector<ToolWindow*> all = toolWindowsFrontToBack();
    for (auto it = all.rbegin(); it != all.rend(); ++it)  // backmost first
        if (selects(tool, **it)) chosen.push_back(*it);
    forEachGuarded(chosen, [s](ToolWindow& w) { rerun(w, *s); });
}

const char* opName(Op op) {
    switch (op) {
    case Op::recalcLeft: return "recalcLeft";
    case Op::recalcRight: return "recalcRight";
    case Op::DeltaCalc: return "DeltaCalc";
    case Op::displayDelta: return "displayDelta";
    case Op::displayDeck1: return "displayDeck1";
    case Op::displayDeck2: return "displayDeck2";
    case Op::displayCanvas: return "displayCanvas";
    case Op::DisplayInvalidate: return "DisplayInvalidate";
    case Op::modeFaces: return "modeFaces";
    case Op::w2_Invalidate: return "w2_Invalidate";
    case Op::Munsell_HVC2Lab: return "Munsell_HVC2Lab";
    case Op::RGBprime2HVC: return "RGBprime2HVC";
    case Op::Delta_Munsell: return "Delta_Munsell";
    case Op::input_PROCESS: return "input_PROCESS";
    case Op::displayUpdate: return "displayUpdate";
    case Op::D_RECOMP: return "D_RECOMP";
    case Op::DM3_RECOMP: return "DM3_RECOMP";
    case Op::FC_input: return "FC_input";
    case Op::FC_FIcompute: return "FC_FIcompute";
    case Op::GRAPH_RECOMPcolor: return "GRAPH_RECOMPcolor";
    case Op::GRAPH_DeltaE: return "GRAPH_DeltaE";
    case Op::MI_CIIcompute: return "MI_CIIcompute";
    case Op::MI_deltaE: return "MI_deltaE";
    case Op::RAL_COMPcolor: return "RAL_COMPcolor";
    case Op::ISO_testSel: return "ISO_testSel";
    }
    return "";
}

}  // namespace OptionsLinks

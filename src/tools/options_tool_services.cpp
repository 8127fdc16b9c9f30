#include "tools/options_tool_services.h"

#include <stdexcept>

#include "app/app.h"
#include "app/pictures.h"
#include "dialogs/options/options.h"
#include "dialogs/options/tool_services.h"
#include "tools/cri/cri_window.h"
#include "tools/density/density_window.h"
#include "tools/graph/graph_window.h"
#include "tools/iso3664/iso3664_window.h"
#include "tools/mi/mi_window.h"
#include "tools/munsell/munsell_window.h"
#include "tools/ral/ral_window.h"
#include "tools/rereradod/fc_window.h"
#include "tools/rgb/window1.h"
#include "state/GlobalVariables.h"

namespace Tools {
namespace {

using OptionsLinks::Op;

template <class T>
T& as(ToolWindow& w) {
    auto* t = qobject_cast<T*>(&w);
    if (!t) throw std::logic_error(std::string("not a window of the tool for ") + w.tool().token);
    return *t;
}

void faces(Window1& w) {
    const bool dim = GlobalVariables::DIMmode != 0;
    const auto face = [](BevelButton* b, const Pictures::Picture& p) {
        if (b && p) b->setIcon(*p);
    };
    face(w.ModeButton, dim ? Pictures::gray_149x21() : Pictures::white_149x21());
    face(w.ModeButtonLR[0], dim ? Pictures::gray_39x21() : Pictures::white_39x21());
    face(w.ModeButtonLR[1], dim ? Pictures::gray_39x21() : Pictures::white_39x21());
}

class Services : public OptionsLinks::ToolServices {
public:
    void run(ToolWindow& w, Op op, int arg) override {
        switch (op) {
        case Op::recalcLeft: as<Window1>(w).recalcLeft(); break;
        case Op::recalcRight: as<Window1>(w).recalcRight(); break;
        case Op::DeltaCalc: as<Window1>(w).DeltaCalc(); break;
        case Op::displayDelta: as<Window1>(w).displayDelta(); break;
        case Op::displayDeck1: as<Window1>(w).displayDeck1(); break;
        case Op::displayDeck2: as<Window1>(w).displayDeck2(); break;
        case Op::displayCanvas: as<Window1>(w).displayCanvas(true); break;
        case Op::DisplayInvalidate: as<Window1>(w).DisplayInvalidate(); break;
        case Op::modeFaces: faces(as<Window1>(w)); break;
        case Op::w2_Invalidate: as<Window1>(w).w2_Invalidate(); break;
        case Op::Munsell_HVC2Lab: as<Munsell>(w).Munsell_HVC2Lab(); break;
        case Op::RGBprime2HVC: as<Munsell>(w).RGBprime2HVC(); break;
        case Op::Delta_Munsell: as<Munsell>(w).Delta_Munsell(); break;
        case Op::input_PROCESS: as<CRI>(w).input_PROCESS(arg); break;
        case Op::displayUpdate: as<CRI>(w).displayUpdate(); break;
        case Op::D_RECOMP: as<Density>(w).D_RECOMP(true); break;
        case Op::DM3_RECOMP: as<Density>(w).DM3_RECOMP(true); break;
        case Op::FC_input: as<FC>(w).FC_input(arg); break;
        case Op::FC_FIcompute: as<FC>(w).FC_FIcompute(); break;
        case Op::GRAPH_RECOMPcolor: as<Graph>(w).GRAPH_RECOMPcolor(); break;
        case Op::GRAPH_DeltaE: as<Graph>(w).GRAPH_DeltaE(); break;
        case Op::MI_CIIcompute: as<MI>(w).MI_CIIcompute(arg); break;
        case Op::MI_deltaE: as<MI>(w).MI_deltaE(); break;
        case Op::RAL_COMPcolor: as<RAL>(w).RAL_COMPcolor(arg); break;
        case Op::ISO_testSel: as<ISO3664>(w).ISO_testSel->setListIndex(arg); break;
        }
    }
    int measListRows(ToolWindow& w) override { return as<CRI>(w).MeasList->ListCount(); }
    int samplesNumber(ToolWindow& w) override { return int(as<CRI>(w).SAMPLES_Number); }
    int firstCheckedRow(ToolWindow& w) override {
        const ListBox* list = as<CRI>(w).MeasList;
        for (int r = 0; r < list->ListCount(); ++r)
            if (list->CellCheck(r, 0)) return r;
        return -1;
    }
    bool DM3_mode(ToolWindow& w) override { return as<Density>(w).DM3_mode; }
    bool fcSideEmpty(ToolWindow& w, int side) override {
        const OvalLight* o = as<FC>(w).FC_status[side];
        return o && o->fill() == QColor(255, 0, 0);
    }
    std::string RAL_MeasCond(ToolWindow& w) override { return as<RAL>(w).RAL_MeasCond; }
    int ISO_test(ToolWindow& w) override { return int(as<ISO3664>(w).store.ISO_test); }
    bool ISO_testStatus(ToolWindow& w, int test, int position) override {
        return as<ISO3664>(w).store.booth.at(std::size_t(test)).at(std::size_t(position)).testStatus;
    }
};

}  // namespace

void installOptions() {
    static Services services;
    OptionsLinks::setServices(&services);
    App::setDialog("Options", [] { return Options::showModal(); });
}

}  // namespace Tools

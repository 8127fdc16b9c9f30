// The text boxes of every tool window: each window as it opens, and the
// states that open more boxes (the L*a*b* entry of RGB vs RGB, the n-factor
// of a Density dot test, the editor of a CRI reading's name cell), for tests
// that go through every box.
#pragma once
#include <functional>
#include <vector>

#include "app/tool_table.h"
#include "app/tool_window.h"
#include "app/widgets/text_field.h"
#include "tools/cri/cri_window.h"
#include "tools/density/density_window.h"
#include "tools/rgb/window1.h"

namespace AppTestSupport {

struct ToolWindowState {
    int row;
    std::function<void(ToolWindow&)> prepare;  // empty: as it opens
};

inline std::vector<ToolWindowState> toolWindowStates() {
    std::vector<ToolWindowState> states;
    for (int row = 0; row < ToolTable::kTools; ++row) states.push_back({row, {}});
    states.push_back({ToolTable::RGB, [](ToolWindow& w) {
                          auto& rgb = static_cast<Window1&>(w);
                          rgb.Sp1LabIn->setValue(true);
                          rgb.Sp2LabIn->setValue(true);
                      }});
    states.push_back({ToolTable::Density, [](ToolWindow& w) {
                          auto& density = static_cast<Density&>(w);
                          density.D_TestSel->setListIndex(1);
                          density.D_EqSel->setListIndex(1);
                      }});
    states.push_back({ToolTable::CRI, [](ToolWindow& w) {
                          auto& cri = static_cast<CRI&>(w);
                          for (std::size_t i = 0; i < 71; ++i) cri.SAMPLES_spectrum5nm(i, 0) = 1;  // an equal-energy light
                          cri.input_PROCESS(0);
                          cri.appendRow(QStringLiteral("F11"));
                          cri.displayUpdate();
                          cri.MeasList->EditCell(0, 2);
                      }});
    return states;
}

// The state's window shown, in that state.
inline ToolWindow& shownInState(const ToolWindowState& each) {
    ToolWindow& w = ToolTable::window(each.row);
    w.show();
    if (each.prepare) each.prepare(w);
    return w;
}

// The boxes shown and enabled; with `editable`, only those the person can type in.
inline std::vector<TextField*> shownBoxes(QWidget& w, bool editable) {
    std::vector<TextField*> boxes;
    for (TextField* f : w.findChildren<TextField*>())
        if (f->isVisible() && f->isEnabled() && f->focusPolicy() != Qt::NoFocus && !(editable && f->isReadOnly()))
            boxes.push_back(f);
    return boxes;
}

}  // namespace AppTestSupport

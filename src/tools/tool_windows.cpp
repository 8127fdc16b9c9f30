#include "tools/tool_windows.h"

#include "app/tool_table.h"
#include "dialogs/install.h"
#include "instruments/display/white_point.h"
#include "tools/cri/cri_window.h"
#include "tools/customspace/tool_links.h"
#include "tools/density/density_window.h"
#include "tools/graph/graph_window.h"
#include "tools/import_progress.h"
#include "tools/iso3664/iso3664_window.h"
#include "tools/mi/mi_window.h"
#include "tools/munsell/munsell_window.h"
#include "tools/options_tool_services.h"
#include "tools/ral/ral_window.h"
#include "tools/rereradod/fc_window.h"
#include "tools/rgb/window1.h"
#include "tools/whiteness/whiteness_window.h"

namespace Tools {
namespace {

template <class T>
ToolTable::Accessor accessorOf() {
    return {[]() -> ToolWindow& { return T::instance(); }, []() -> ToolWindow* { return T::existing(); }};
}

}  // namespace

void install() {
    ToolTable::setAccessor(ToolTable::RGB, accessorOf<Window1>());
    ToolTable::setAccessor(ToolTable::Munsell, accessorOf<Munsell>());
    ToolTable::setAccessor(ToolTable::CRI, accessorOf<CRI>());
    ToolTable::setAccessor(ToolTable::Density, accessorOf<Density>());
    ToolTable::setAccessor(ToolTable::FC, accessorOf<FC>());
    ToolTable::setAccessor(ToolTable::Graph, accessorOf<Graph>());
    ToolTable::setAccessor(ToolTable::ISO3664, accessorOf<ISO3664>());
    ToolTable::setAccessor(ToolTable::MI, accessorOf<MI>());
    ToolTable::setAccessor(ToolTable::RAL, accessorOf<RAL>());
    ToolTable::setAccessor(ToolTable::Whiteness, accessorOf<Whiteness>());
    CustomSpace::install();  // the "Custom RGB space" dialog in the shell's dialog registry
    ReferenceTables::install();  // the four reference table dialogs
    ImportProgress::install();  // every file's reading and parsing under a load's progress
    installOptions();  // the preferences window and its refreshes of the open tools
    Munsell::install();  // the custom-space refresh and the start-up's busy notice, before the data load
    // The display white-point functions empty the RGB vs RGB luminance labels.
    WhitePoint::setRgbLabels([](int index) { return Window1::instance().i1_LumCCT.at(index); });
}

}  // namespace Tools

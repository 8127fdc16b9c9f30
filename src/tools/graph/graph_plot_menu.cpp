// The grid menu of each Graph plot: horizontal, secondary horizontal and
// vertical grids, all three at once, and with reflectance samples the line
// for R = 1; each item toggles its flag of that plot and redraws.
#include "tools/graph/graph_spectrum_math.h"
#include "tools/graph/graph_window.h"

namespace {

struct GridFlags {
    bool *hor, *horSecond, *ver, *y1;
};

GridFlags flagsOf(Graph& w, int plot) {
    if (plot == 0) return {&w.Graph_gridSpHor, &w.Graph_gridSpHorSecond, &w.Graph_gridSpVer, &w.Graph_gridSpY1};
    return {&w.Graph_gridMathHor, &w.Graph_gridMathHorSecond, &w.Graph_gridMathVer, &w.Graph_gridMathY1};
}

enum Item { Hor = 1, HorSecond, Ver, All, Y1 };

}  // namespace

bool Graph::plotMenu_Construct(int plot, QMenu& menu) {
    const GridFlags f = flagsOf(*this, plot);
    auto add = [&](Item item, const char* text) { menu.addAction(QString::fromLatin1(text))->setData(int(item)); };
    add(Hor, *f.hor ? "Hide the Horizontal grid(s)" : "Show the Horizontal grids");
    add(HorSecond, *f.horSecond ? "Hide the Secondary Horizontal grid" : "Show the Secondary Horizontal grid");
    add(Ver, *f.ver ? "Hide the Vertical grid" : "Show the Vertical grid");
    add(All, *f.hor && *f.horSecond && *f.ver ? "Hide ALL grids" : "Show ALL grids");
    // The R = 1 line matters only for a plot that shows reflectances.
    const bool reflectance =
        plot == 0 ? sideMode(0) == GraphModel::Reflectance || sideMode(1) == GraphModel::Reflectance
                  : mathChoice() >= GraphMath::Add && mathChoice() <= GraphMath::SubtractS2S1 &&
                        sideMode(0) == GraphModel::Reflectance && sideMode(1) == GraphModel::Reflectance;
    if (reflectance)
        add(Y1, *f.y1 ? "Do not show a separate line for R=1 in reflectance samples"
                      : "Show a separate line for R=1 in reflectance samples when required");
    return true;
}

bool Graph::plotMenu_Action(int plot, QAction* item) {
    if (!item) return false;
    const GridFlags f = flagsOf(*this, plot);
    switch (item->data().toInt()) {
        case Hor: *f.hor = !*f.hor; break;
        case HorSecond: *f.horSecond = !*f.horSecond; break;
        case Ver: *f.ver = !*f.ver; break;
        case All: {
            const bool show = !(*f.hor && *f.horSecond && *f.ver);
            *f.hor = *f.horSecond = *f.ver = show;
            break;
        }
        case Y1: *f.y1 = !*f.y1; break;
        default: return false;
    }
    spectrumDraw(0);
    return true;
}

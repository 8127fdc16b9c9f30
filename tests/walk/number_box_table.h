// The program's number boxes with their limits and formats, and the boxes
// that take a text: the table that the walks over the boxes share.
#pragma once
#include <QLineEdit>
#include <QTextEdit>
#include <QWidget>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "app/widgets/control_array.h"
#include "colour/munsell_engine.h"
#include "dialogs/space_data.h"
#include "state/GlobalVariables.h"
#include "tools/customspace/custom_illuminant.h"
#include "tools/customspace/space_define.h"
#include "tools/munsell/munsell_window.h"

namespace WalkSupport {


struct Limits {
    double minimum, maximum;
    bool bounded() const { return std::isfinite(minimum) && std::isfinite(maximum); }
};

// What Return (and keypad Enter) in a box does beyond leaving its text alone.
enum class OnReturn {
    Nothing,  // nothing at all changes
    Go,       // an armed GO converts the side: computed values may change
    Default,  // the dialog's default button is pressed
};

// A number box: where it is, its limits (which may follow the window's
// modes) and its format: 0 whole numbers, n > 0 n decimals, -1 three
// significant digits. length is the number of characters it takes from the
// keyboard (0: no limit).
struct NumberBox {
    const char* window;  // class of the top-level window
    const char* name;    // object name of the box
    std::function<Limits(const QLineEdit& box)> limits;
    int format;
    int length = 0;
    // The box's own rule for a value within its limits, applied last.
    std::function<double(int index, double v)> rule = [](int, double v) { return v; };
    // The other values that typing a finished value v may change beside the
    // computed ones: control keys, or a name and "(" for every member.
    std::function<std::vector<std::string>(int index, double v)> alsoChanges = [](int, double) {
        return std::vector<std::string>{};
    };
    OnReturn onReturn = OnReturn::Nothing;
    const char* defaultButton = "";  // the button Return presses (OnReturn::Default)
    // A key that would make the value this large (either sign) is refused:
    // the box could not write it back within its length limit.
    double refusedFrom = std::numeric_limits<double>::infinity();
    // The box shows a value that the program writes whole, beyond the limits
    // that hold what the person types.
    bool showsBeyondLimits = false;
};

inline std::function<Limits(const QLineEdit&)> fixed(double minimum, double maximum) {
    return [=](const QLineEdit&) { return Limits{minimum, maximum}; };
}

// Limits by the box's member number.
inline std::function<Limits(const QLineEdit&)> byMember(std::function<Limits(int)> limits) {
    return [limits](const QLineEdit& box) { return limits(ControlIndex::of(&box)); };
}
inline constexpr double kNone = std::numeric_limits<double>::infinity();
inline const auto kKeep = [](int, double v) { return v; };

// L*a*b* / L*u*v* limits of the boxes of both tools: narrow while XYZ is
// clipped, wide otherwise; k is the component (0 L*, 1 a* or u*, 2 b* or v*).
inline Limits labLimits(int k, bool luv) {
    if (GlobalVariables::PrefRGBvsRGB_clipXYZ != "1") return k == 0 ? Limits{-200, 100} : Limits{-999, 999};
    if (k == 0) return {0, 100};
    if (k == 1) return luv ? Limits{-200, 400} : Limits{-220, 200};
    return {-200, 200};
}

// A change of any custom-space field makes the space a custom one: the
// template shows the custom row and the name box takes a name.
inline std::vector<std::string> customSpace(std::vector<std::string> more) {
    more.insert(more.end(), {"spaceSel", "spaceName("});
    return more;
}

inline const std::vector<NumberBox>& numberBoxes() {
    static const std::vector<NumberBox> boxes{
        {"Window1", "RGBboxSp1", fixed(0, 255), 0, 3},
        {"Window1", "RGBboxSp2", fixed(0, 255), 0, 3},
        {"Window1", "LabBox", byMember([](int i) { return labLimits(i % 3, GlobalVariables::LabMode[i / 3] != 0); }), -1, 0, kKeep,
         [](int, double) { return std::vector<std::string>{}; }, OnReturn::Go, "", std::numeric_limits<double>::infinity(),
         true},
        {"Munsell", "RGBbox", fixed(0, 255), 0, 3},
        {"Munsell", "LabBox", byMember([](int i) { return labLimits(i, false); }), -1},
        {"Munsell", "HVCbox", byMember([](int i) {
             const std::string family = Munsell::instance().HueMenu->Text().toStdString();
             return Limits{0, i < 2 ? 10 : Colour::Munsell::chromaMax(family)};
         }),
         1},
        {"Density", "D_nFactorIN", fixed(0.5, 9.9), -1},
        {"ISO_Targets", "MonitorDim0", fixed(1, 99999), 0, 0, kKeep, [](int, double) { return std::vector<std::string>{}; },
         OnReturn::Default, "Save"},
        {"ISO_Targets", "MonitorDim1", fixed(1, 99999), 0, 0, kKeep, [](int, double) { return std::vector<std::string>{}; },
         OnReturn::Default, "Save"},
        {"ISO_Targets", "MonitorDim2", fixed(1, 99999), 0, 0, kKeep, [](int, double) { return std::vector<std::string>{}; },
         OnReturn::Default, "Save"},
        {"CustomSpace::CustomIlluminant", "Kelvin",
         [](const QLineEdit& box) {
             const auto& d = static_cast<const CustomSpace::CustomIlluminant&>(*box.window());
             return Limits{0, d.illuminSel->ListIndex() == d.kDaylightRow ? 25000.0 : 99999.0};
         },
         0, 6, kKeep, [](int, double) { return std::vector<std::string>{}; }, OnReturn::Default, "OK"},
        {"CustomSpace::SpaceDefine", "illuminInfo", fixed(0, 1), 5, 7, kKeep,
         [](int, double) { return customSpace({"illuminSel", "illuminInfo("}); }},  // x + y stays within 1
        {"CustomSpace::SpaceDefine", "primaryInfo", fixed(-kNone, kNone), 4, 7,
         [](int i, double v) { return i == 1 && v == 0 ? 0.0001 : v; },  // the red y stays off 0
         [](int, double) { return customSpace({"primariesSel"}); }, OnReturn::Nothing, "",
         10},  // 10 or more has no text of 6 characters (7 negative) in "-#.0000"
        {"CustomSpace::SpaceDefine", "gammaInfo",
         byMember([](int i) { return i == 3 ? Limits{0, 200} : Limits{0, 1}; }), 6, 10,
         [](int i, double v) { return i == 1 && v < 0.1 ? 0 : v; },  // a gamma below 0.1 resets the curve
         [](int i, double v) {
             // Offset, gamma and transition fit the slope; a gamma below 0.1 resets all.
             if (i == 3) return customSpace({"gammaSel"});
             if (i == 1 && v < 0.1) return customSpace({"gammaSel", "gammaInfo("});
             return customSpace({"gammaSel", "gammaInfo(3)"});
         },
         OnReturn::Nothing, "", std::numeric_limits<double>::infinity(),
         true},  // the slope suggested for the curve may be negative (white on red)
        {"CustomSpace::SpaceDefine", "gammaSimpleInv", fixed(1, 10), 6, 8, kKeep,
         [](int, double) { return customSpace({"gammaSel"}); }},
    };
    return boxes;
}

// Editable boxes that take text, not a number.
inline const std::set<std::string>& textBoxes() {
    static const std::set<std::string> names{
        "Graph GraphSampleName",        "Whiteness WhBackField",
        "CRI_TM3018reports DataField_", "ISOReportForm",
        "CustomSpace::SpaceDefine spaceName", "CustomSpace::SpaceDefine illuminDesc"};
    return names;
}

// Names for the controls that the program leaves unnamed, so that a rule or a failure can name them.
inline void nameControls(QWidget& w) {
    if (auto* s = qobject_cast<ReferenceTables::SpaceData*>(&w)) s->simpleGamma->setObjectName(QStringLiteral("simpleGamma"));
    if (auto* i = qobject_cast<CustomSpace::CustomIlluminant*>(&w)) i->Message->setObjectName(QStringLiteral("Message"));
    if (auto* d = qobject_cast<CustomSpace::SpaceDefine*>(&w)) {
        for (const auto& [popup, name] : {std::pair{d->spaceSel, "spaceSel"}, {d->illuminSel, "illuminSel"},
                                          {d->primariesSel, "primariesSel"}, {d->gammaSel, "gammaSel"},
                                          {d->TemplateSel, "TemplateSel"}, {d->gammaDisplay, "gammaDisplay"}})
            popup->setObjectName(QString::fromLatin1(name));
        d->Message->setObjectName(QStringLiteral("Message"));
    }
    if (auto* m = qobject_cast<Munsell*>(&w)) {
        for (const auto& [popup, name] :
             {std::pair{m->HueMenu, "HueMenu"}, {m->RGBspaceList, "RGBspaceList"}, {m->illuminSel, "illuminSel"}})
            popup->setObjectName(QString::fromLatin1(name));
        for (const auto& [i, a] : m->HVCarrows) a->setObjectName(QStringLiteral("HVCarrows"));
        for (const auto& [i, a] : m->RGBArrows) a->setObjectName(QStringLiteral("RGBArrows"));
        for (const auto& [i, c] : m->AutoInputBox) c->setObjectName(QStringLiteral("AutoInputBox"));
        for (const auto& [i, r] : m->UnitsButton) r->setObjectName(QStringLiteral("UnitsButton"));
    }
}

}  // namespace WalkSupport

// Every box that takes a number, typed into as a user types: a click, select
// all, the number key by key, Tab. The walk opens every tool window with its
// buttons, pop-up rows and tabs, and every dialog; each editable text box it
// meets is tested the first time it can be typed into. Its number after Tab
// must be the typed one under the box's own format and limits. An editable
// box that is neither a number box of the table nor named as a text box
// fails the walk, so that a new box cannot slip past.
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <limits>
#include <iostream>
#include <sstream>

#include "app/widgets/control_array.h"
#include "colour/munsell_engine.h"
#include "platform/number_format.h"
#include "platform/number_text.h"
#include "state/GlobalVariables.h"
#include "tools/density/density_window.h"
#include "tools/munsell/munsell_window.h"
#include "tools/rgb/window1.h"
#include "walk/walk_fixture.h"

using namespace AppTestSupport;
namespace GV = GlobalVariables;

namespace {

struct Limits {
    double minimum, maximum;
    bool bounded() const { return std::isfinite(minimum) && std::isfinite(maximum); }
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
};

std::function<Limits(const QLineEdit&)> fixed(double minimum, double maximum) {
    return [=](const QLineEdit&) { return Limits{minimum, maximum}; };
}

// Limits by the box's member number.
std::function<Limits(const QLineEdit&)> byMember(std::function<Limits(int)> limits) {
    return [limits](const QLineEdit& box) { return limits(ControlIndex::of(&box)); };
}
constexpr double kNone = std::numeric_limits<double>::infinity();

// L*a*b* / L*u*v* limits of the boxes of both tools: narrow while XYZ is
// clipped, wide otherwise; k is the component (0 L*, 1 a* or u*, 2 b* or v*).
Limits labLimits(int k, bool luv) {
    if (GV::PrefRGBvsRGB_clipXYZ != "1") return k == 0 ? Limits{-200, 100} : Limits{-999, 999};
    if (k == 0) return {0, 100};
    if (k == 1) return luv ? Limits{-200, 400} : Limits{-220, 200};
    return {-200, 200};
}

const std::vector<NumberBox>& numberBoxes() {
    static const std::vector<NumberBox> boxes{
        {"Window1", "RGBboxSp1", fixed(0, 255), 0, 3},
        {"Window1", "RGBboxSp2", fixed(0, 255), 0, 3},
        {"Window1", "LabBox", byMember([](int i) { return labLimits(i % 3, GV::LabMode[i / 3] != 0); }), -1},
        {"Munsell", "RGBbox", fixed(0, 255), 0, 3},
        {"Munsell", "LabBox", byMember([](int i) { return labLimits(i, false); }), -1},
        {"Munsell", "HVCbox", byMember([](int i) {
             const std::string family = Munsell::instance().HueMenu->Text().toStdString();
             return Limits{0, i < 2 ? 10 : Colour::Munsell::chromaMax(family)};
         }),
         1},
        {"Density", "D_nFactorIN", fixed(0.5, 9.9), -1},
        {"ISO_Targets", "MonitorDim0", fixed(1, 99999), 0},
        {"ISO_Targets", "MonitorDim1", fixed(1, 99999), 0},
        {"ISO_Targets", "MonitorDim2", fixed(1, 99999), 0},
        {"CustomSpace::CustomIlluminant", "Kelvin",
         [](const QLineEdit& box) {
             const auto& d = static_cast<const CustomSpace::CustomIlluminant&>(*box.window());
             return Limits{0, d.illuminSel->ListIndex() == d.kDaylightRow ? 25000.0 : 99999.0};
         },
         0, 6},
        {"CustomSpace::SpaceDefine", "illuminInfo", fixed(0, 1), 5, 7},
        {"CustomSpace::SpaceDefine", "primaryInfo", fixed(-kNone, kNone), 4, 7,
         [](int i, double v) { return i == 1 && v == 0 ? 0.0001 : v; }},  // the red y stays off 0
        {"CustomSpace::SpaceDefine", "gammaInfo",
         byMember([](int i) { return i == 3 ? Limits{0, 200} : Limits{0, 1}; }), 6, 10,
         [](int i, double v) { return i == 1 && v < 0.1 ? 0 : v; }},  // a gamma below 0.1 resets the curve
        {"CustomSpace::SpaceDefine", "gammaSimpleInv", fixed(1, 10), 6, 8},
    };
    return boxes;
}

// Editable boxes that take text, not a number.
const std::set<std::string>& textBoxes() {
    static const std::set<std::string> names{
        "Graph GraphSampleName",        "Whiteness WhBackField",
        "CRI_TM3018reports DataField_", "ISOReportForm",
        "CustomSpace::SpaceDefine spaceName", "CustomSpace::SpaceDefine illuminDesc"};
    return names;
}

// The modes that make more boxes editable, set when the window opens.
void reachEveryBox(QWidget& w) {
    if (auto* d = qobject_cast<Density*>(&w)) {
        d->D_TestSel->setListIndex(1);  // dot gain, whose formulas include Yule-Nielsen
        d->D_EqSel->setListIndex(1);
    } else if (auto* r = qobject_cast<Window1*>(&w)) {
        r->Sp2LabIn->setValue(true);
    }
}

// The number a box must show after the typed text: what its format refuses
// dropped (a minus above a zero minimum, the separator of a whole-number
// box), the keys beyond its length refused, the limits applied, and the value
// rounded as its format writes it.
double expected(std::string typed, const Limits& l, int format, int length) {
    if (l.minimum >= 0) std::erase(typed, '-');
    if (format == 0) std::erase(typed, '.');
    if (length > 0 && int(typed.size()) > length) typed.resize(std::size_t(length));
    double v = typed.empty() || typed == "-" ? 0 : std::stod(typed == "." || typed == "-." ? "0" : typed);
    v = std::clamp(v, l.minimum, l.maximum);
    const double a = std::fabs(v);
    const int decimals = format >= 0 ? format : a < 9.995 ? 2 : a < 99.95 ? 1 : 0;
    const double scale = std::pow(10.0, decimals);
    return std::round(v * scale) / scale;
}

// The limits as a user types them: at most two decimals.
std::string typedNumber(double v) {
    std::ostringstream s;
    s << std::round(v * 100) / 100;
    return s.str();
}

class NumberBoxes : public WalkSupport::Walk {
protected:
    void SetUp() override {
        Walk::SetUp();
        GV::PrefRGBvsRGB_clipXYZ = "1";
    }

    void afterStep() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) typeIntoNewBoxes(*w);
    }

    // Every editable box of the window not typed into before.
    void typeIntoNewBoxes(QWidget& window) {
        for (QLineEdit* box : window.findChildren<QLineEdit*>()) {
            if (!box->isVisibleTo(&window) || !box->isEnabled() || box->isReadOnly()) continue;
            const std::string window = box->window()->metaObject()->className();
            std::string name = box->objectName().toStdString();
            name = name.substr(0, name.find('('));  // without a member number
            const int index = ControlIndex::of(box);
            // A single box without a member number is told apart by its place.
            const std::string key =
                window + " " + name + "(" +
                (index >= 0 ? std::to_string(index)
                            : "at " + std::to_string(box->x()) + "," + std::to_string(box->y())) +
                ")";
            if (!seen_.insert(key).second) continue;
            const NumberBox* found = nullptr;
            for (const NumberBox& b : numberBoxes())
                if (window == b.window && name == b.name) found = &b;
            const auto text = [&](const std::string& t) { return (window + " " + name).rfind(t, 0) == 0; };
            if (found) {
                met_.insert(found);
                typeEveryValue(*box, *found, key);
            }
            else if (name.empty() || std::none_of(textBoxes().begin(), textBoxes().end(), text))
                unknown_.push_back(key + " \"" + box->text().toStdString() + "\"");
        }
    }

    void typeEveryValue(QLineEdit& box, const NumberBox& b, const std::string& key) {
        std::vector<std::string> values{"0.5", "-0.5", ".5", "0.25", "-0.75", "12.34", "-3", "0"};
        const Limits l0 = b.limits(box);
        if (l0.bounded())
            for (double v : {l0.minimum, l0.maximum, l0.maximum + 1}) values.push_back(typedNumber(v));
        for (const std::string& v : values) {
            if (!box.isVisible() || !box.isEnabled() || box.isReadOnly()) break;
            const std::string shown = type(box, v);
            const Limits l = b.limits(box);
            const double want = b.rule(ControlIndex::of(&box), expected(v, l, b.format, b.length));
            const double got = Text::toNumber(shown, Text::systemDecimalSeparator());
            if (std::fabs(got - want) > 1e-9)  // both are the box's own decimals
                faults_.push_back(key + " typed " + v + ": \"" + shown + "\", wanted " + typedNumber(want));
        }
    }

    // A click on the box, the whole text selected, the keys one at a time,
    // Tab; the text then.
    std::string type(QLineEdit& box, const std::string& keys) {
        QWidget* window = box.window();
        window->activateWindow();
        QApplication::setActiveWindow(window);
        QTest::mouseClick(&box, Qt::LeftButton);
        box.setFocus(Qt::MouseFocusReason);
        box.selectAll();  // as a drag over the whole text does
        QTest::keyClicks(&box, QString::fromStdString(keys));
        QTest::keyClick(&box, Qt::Key_Tab);
        processEvents();
        return box.text().toStdString();
    }

    std::set<std::string> seen_;
    std::set<const NumberBox*> met_;
    std::vector<std::string> unknown_, faults_;
};

std::string lines(const std::vector<std::string>& v) {
    std::string out;
    for (const std::string& s : v) out += "\n  " + s;
    return out;
}

TEST_F(NumberBoxes, EveryNumberBoxReadsBackTheTypedNumber) {
    top().show();
    processEvents();
    triggerEveryMenuItem();
    closeAllWindows();
    showEveryDialog([this](QWidget& d) { typeIntoNewBoxes(d); });
    walkEveryToolWindow([this](QWidget& w) {
        reachEveryBox(w);
        typeIntoNewBoxes(w);
    });
    if (qEnvironmentVariableIsSet("VELQUOR_WALK_LOG")) std::cout << "boxes seen:" << lines({seen_.begin(), seen_.end()}) << "\n";
    for (const NumberBox& b : numberBoxes())
        EXPECT_TRUE(met_.count(&b)) << b.window << " " << b.name << " was never met editable";
    EXPECT_TRUE(unknown_.empty()) << "editable boxes neither number nor text boxes:" << lines(unknown_);
    EXPECT_TRUE(faults_.empty()) << faults_.size() << " typed numbers read back wrong:" << lines(faults_);
}

}  // namespace

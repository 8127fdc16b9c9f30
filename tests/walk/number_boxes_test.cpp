// Every box that takes a number, typed into as a user types: a click, select
// all, the number key by key, Tab. The walk opens every tool window with its
// buttons, pop-up rows and tabs, and every dialog; each editable text box it
// meets is tested the first time it can be typed into. Its number after Tab
// must be the typed one under the box's own format and limits. An editable
// box that is neither a number box of the table nor named as a text box
// fails the walk, so that a new box cannot slip past.
#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <iostream>
#include <map>
#include <sstream>

#include "app/widgets/control_array.h"
#include "colour/munsell_engine.h"
#include "platform/number_format.h"
#include "platform/number_text.h"
#include "state/GlobalVariables.h"
#include "tools/munsell/munsell_window.h"
#include "walk/walk_fixture.h"

using namespace AppTestSupport;
namespace GV = GlobalVariables;

namespace {

struct Limits {
    double minimum, maximum;
};

// A number box: where it is, its limits (which may follow the window's
// modes) and its format: 0 whole numbers, n > 0 n decimals, -1 three
// significant digits. length is the number of characters it takes from the
// keyboard (0: no limit).
struct NumberBox {
    const char* window;  // class of the top-level window
    const char* name;    // object name of the box
    std::function<Limits(int index)> limits;
    int format;
    int length = 0;
};

Limits fixed(double minimum, double maximum) { return {minimum, maximum}; }

// L*a*b* / L*u*v* limits of the boxes of both tools: narrow while XYZ is
// clipped, wide otherwise; k is the component (0 L*, 1 a* or u*, 2 b* or v*).
Limits labLimits(int k, bool luv) {
    if (GV::PrefRGBvsRGB_clipXYZ != "1") return k == 0 ? fixed(-200, 100) : fixed(-999, 999);
    if (k == 0) return fixed(0, 100);
    if (k == 1) return luv ? fixed(-200, 400) : fixed(-220, 200);
    return fixed(-200, 200);
}

const std::vector<NumberBox>& numberBoxes() {
    static const std::vector<NumberBox> boxes{
        {"Window1", "RGBboxSp1", [](int) { return fixed(0, 255); }, 0, 3},
        {"Window1", "RGBboxSp2", [](int) { return fixed(0, 255); }, 0, 3},
        {"Window1", "LabBox", [](int i) { return labLimits(i % 3, GV::LabMode[i / 3] != 0); }, -1},
        {"Munsell", "RGBbox", [](int) { return fixed(0, 255); }, 0, 3},
        {"Munsell", "LabBox", [](int i) { return labLimits(i, false); }, -1},
        {"Munsell", "HVCbox",
         [](int i) {
             const std::string family = Munsell::instance().HueMenu->Text().toStdString();
             return fixed(0, i < 2 ? 10 : Colour::Munsell::chromaMax(family));
         },
         1},
        {"Density", "D_nFactorIN", [](int) { return fixed(0.5, 9.9); }, -1},
    };
    return boxes;
}

// Editable boxes that take text, not a number.
const std::set<std::string>& textBoxes() {
    static const std::set<std::string> names{};
    return names;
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
            const std::string name = box->objectName().toStdString();
            const int index = ControlIndex::of(box);
            const std::string key = window + " " + name + "(" + std::to_string(index) + ")";
            if (!seen_.insert(key).second) continue;
            const NumberBox* found = nullptr;
            for (const NumberBox& b : numberBoxes())
                if (window == b.window && name == b.name) found = &b;
            if (found)
                typeEveryValue(*box, *found, key);
            else if (!textBoxes().count(window + " " + name))
                unknown_.push_back(key + " \"" + box->text().toStdString() + "\"");
        }
    }

    void typeEveryValue(QLineEdit& box, const NumberBox& b, const std::string& key) {
        const int index = ControlIndex::of(&box);
        std::vector<std::string> values{"0.5", "-0.5", ".5", "12.34", "-3", "0"};
        const Limits l0 = b.limits(index);
        for (double v : {l0.minimum, l0.maximum, l0.maximum + 1}) values.push_back(typedNumber(v));
        ++typed_;
        for (const std::string& v : values) {
            if (!box.isVisible() || !box.isEnabled() || box.isReadOnly()) break;
            const std::string shown = type(box, v);
            const Limits l = b.limits(index);
            const double want = expected(v, l, b.format, b.length);
            const double got = Text::toNumber(shown, Text::systemDecimalSeparator());
            if (std::fabs(got - want) > 1e-6)
                faults_.push_back(key + " typed " + v + ": \"" + shown + "\", wanted " + typedNumber(want));
        }
    }

    // A click on the box, select all, the keys one at a time, Tab; the text then.
    std::string type(QLineEdit& box, const std::string& keys) {
        QWidget* window = box.window();
        window->activateWindow();
        QApplication::setActiveWindow(window);
        QTest::mouseClick(&box, Qt::LeftButton);
        box.setFocus(Qt::MouseFocusReason);
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&box, QString::fromStdString(keys));
        QTest::keyClick(&box, Qt::Key_Tab);
        processEvents();
        return box.text().toStdString();
    }

    std::set<std::string> seen_;
    std::vector<std::string> unknown_, faults_;
    int typed_ = 0;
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
    walkEveryToolWindow([this](QWidget& w) { typeIntoNewBoxes(w); });
    if (qEnvironmentVariableIsSet("VELQUOR_WALK_LOG")) std::cout << "boxes seen:" << lines({seen_.begin(), seen_.end()}) << "\n";
    EXPECT_GE(typed_, 14) << "number boxes typed into";
    EXPECT_TRUE(unknown_.empty()) << "editable boxes neither number nor text boxes:" << lines(unknown_);
    EXPECT_TRUE(faults_.empty()) << faults_.size() << " typed numbers read back wrong:" << lines(faults_);
}

}  // namespace

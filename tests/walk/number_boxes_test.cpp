// Every box that takes a number, used as a person uses it: typed into key by
// key (a click, select all, the number, Tab), pasted into from the clipboard
// with Ctrl+V, copied from with Ctrl+A and Ctrl+C, and left with Return and
// with keypad Enter. After each, the box must read the typed number under its
// own format and limits, and the window's other values must not change unless
// the box's rule says so: an editable value only where the rule names it, a
// computed (read-only) value only through typing or a Return that the box
// answers; a paste must leave the window as typing the same text does where
// typing gives the number the text says, and change nothing otherwise (the
// paste refused whole); a copy must change nothing, and Return and Enter
// must do the same. Each box tells the kit its number kind as the table has it.
//
// The first case walks every tool window with its buttons, pop-up rows and
// tabs, and every dialog, typing into each editable box the first time it can
// be typed into; an editable box that is neither a number box of the table
// nor named as a text box fails it, so that a new box cannot slip past. The
// other cases put single windows in each of their entry modes, and the last
// repeats them under a locale whose decimal mark is a comma.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <sstream>

#include "app/widgets/check_box.h"
#include "app/widgets/control_array.h"
#include "app/widgets/popup_menu.h"
#include "app/widgets/text_field.h"
#include "colour/munsell_engine.h"
#include "platform/number_format.h"
#include "platform/number_text.h"
#include "state/GlobalVariables.h"
#include "tools/customspace/custom_illuminant.h"
#include "tools/customspace/space_define.h"
#include "tools/customspace/space_templates.h"
#include "tools/density/density_window.h"
#include "tools/munsell/munsell_window.h"
#include "tools/rgb/window1.h"
#include "support/desktop_keys.h"
#include "walk/number_box_table.h"
#include "walk/walk_fixture.h"
#include "walk/window_values.h"

using namespace AppTestSupport;
using namespace WalkSupport;
using namespace TestSupport;
namespace GV = GlobalVariables;

namespace {

// The number a box must show after the typed text: what its format refuses
// dropped (a minus above a zero minimum, the separator of a whole-number
// box), the keys beyond its length refused, the limits applied, and the
// digits past the decimals that its format shows refused (typed digits are
// cut there, never rounded into the digits before them).
double expected(std::string typed, const Limits& l, int format, int length, double refusedFrom) {
    std::replace(typed.begin(), typed.end(), ',', '.');
    if (l.minimum >= 0) std::erase(typed, '-');
    if (format == 0) std::erase(typed, '.');
    if (length > 0 && int(typed.size()) > length) typed.resize(std::size_t(length));
    if (std::isfinite(refusedFrom)) {  // key by key: a digit that makes the value that large is refused
        std::string kept;
        for (const char c : typed) {
            const std::string next = kept + c;
            const bool number = next.find_first_of("0123456789") != std::string::npos;
            if (!number || std::fabs(std::stod(next)) < refusedFrom) kept = next;
        }
        typed = kept;
    }
    double v = typed.empty() || typed == "-" ? 0 : std::stod(typed == "." || typed == "-." ? "0" : typed);
    v = std::clamp(v, l.minimum, l.maximum);
    const double a = std::fabs(v);
    const int decimals = format >= 0 ? format : a < 10 ? 2 : a < 100 ? 1 : 0;
    const double scale = std::pow(10.0, decimals);
    double t = v * scale;
    if (std::fabs(t - std::round(t)) < 1e-6) t = std::round(t);  // 0.29 * 100 is not below 29
    return std::trunc(t) / scale;
}

// The number that a typed text says.
double said(std::string typed) {
    std::replace(typed.begin(), typed.end(), ',', '.');
    return std::stod(typed);
}

// The limits as a user types them: at most two decimals.
std::string typedNumber(double v) {
    std::ostringstream s;
    s << std::round(v * 100) / 100;
    return s.str();
}

// A number as a person types it here: with the system's decimal mark.
std::string local(std::string v) {
    std::replace(v.begin(), v.end(), '.', Text::systemDecimalSeparator());
    return v;
}

std::string lines(const std::vector<std::string>& v) {
    std::string out;
    for (const std::string& s : v) out += "\n  " + s;
    return out;
}

bool named(const std::string& key, const std::vector<std::string>& names) {
    return std::any_of(names.begin(), names.end(), [&](const std::string& n) {
        return n.back() == '(' ? key.rfind(n, 0) == 0 : key == n || key.rfind(n + "'", 0) == 0;
    });
}

// A mode of a window: set again before every typed value, so that each value
// meets the box in that mode.
struct Mode {
    std::string name;
    std::function<void(QWidget&)> set;
    std::vector<std::string> boxes = {};  // the boxes typed into in this mode (all when empty)
};

class NumberBoxes : public WalkSupport::Walk {
protected:
    void SetUp() override {
        Walk::SetUp();
        GV::PrefRGBvsRGB_clipXYZ = "1";
    }
    void TearDown() override {
        QLocale::setDefault(locale_);
        Walk::TearDown();
    }
    const QLocale locale_;

    void afterStep() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) typeIntoNewBoxes(*w);
    }

    // Every editable box of the window not typed into before (in this mode).
    void typeIntoNewBoxes(QWidget& window, const Mode* mode = nullptr) {
        std::vector<QPointer<QLineEdit>> boxes;
        for (QLineEdit* box : window.findChildren<QLineEdit*>()) boxes.emplace_back(box);
        nameControls(window);
        for (const QPointer<QLineEdit>& box : boxes) {
            if (!box || !box->isVisibleTo(&window) || !box->isEnabled() || box->isReadOnly()) continue;
            const std::string window = box->window()->metaObject()->className();
            std::string name = box->objectName().toStdString();
            name = name.substr(0, name.find('('));  // without a member number
            if (mode && !mode->boxes.empty() &&
                std::find(mode->boxes.begin(), mode->boxes.end(), name) == mode->boxes.end())
                continue;
            const int index = ControlIndex::of(box);
            // A single box without a member number is told apart by its place.
            const std::string key =
                window + " " + name + "(" +
                (index >= 0 ? std::to_string(index)
                            : "at " + std::to_string(box->x()) + "," + std::to_string(box->y())) +
                ")" + (mode ? " [" + mode->name + "]" : "");
            if (!seen_.insert(key).second) continue;
            const NumberBox* found = nullptr;
            for (const NumberBox& b : numberBoxes())
                if (window == b.window && name == b.name) found = &b;
            const auto text = [&](const std::string& t) { return (window + " " + name).rfind(t, 0) == 0; };
            if (found) {
                met_.insert(found);
                useBox(*box, *found, key, mode);
            }
            else if (name.empty() || std::none_of(textBoxes().begin(), textBoxes().end(), text))
                unknown_.push_back(key + " \"" + box->text().toStdString() + "\"");
        }
    }

    // Every value typed, pasted, copied and returned, in the box's mode.
    void useBox(QLineEdit& box, const NumberBox& b, const std::string& key, const Mode* mode) {
        std::vector<std::string> values{"0.5", "-0.5", ".5", "0.25", "0.26", "0.06", "-0.75", "12.34", "-3", "0"};
        const Limits l0 = b.limits(box);
        if (l0.bounded())
            for (double v : {l0.minimum, l0.maximum, l0.maximum + 1}) values.push_back(typedNumber(v));
        expectKind(box, b, key);
        QPointer<QLineEdit> guard(&box);
        QWidget& window = *box.window();
        const auto ready = [&] {
            if (!guard) return false;
            if (!window.isVisible()) window.show();  // a default button may have closed a dialog
            if (mode) mode->set(window);
            processEvents();
            return box.isVisible() && box.isEnabled() && !box.isReadOnly();
        };
        for (const std::string& typed : values) {
            const std::string v = local(typed);
            const std::string at = key + " " + v;
            const auto wanted = [&] { return b.rule(ControlIndex::of(&box), expected(v, b.limits(box), b.format, b.length, b.refusedFrom)); };
            const auto reads = [&](const std::string& how, const std::string& shown) {
                const double want = wanted();
                const double got = Text::toNumber(shown, Text::systemDecimalSeparator());
                if (std::fabs(got - want) > 1e-9)  // both are the box's own decimals
                    faults_.push_back(at + " " + how + ": \"" + shown + "\", wanted " + local(typedNumber(want)));
            };

            // Pasted with Ctrl+V: the box reads what typing reads where typing
            // gives the number the text says, and is left as it was otherwise.
            if (!ready()) break;
            QApplication::clipboard()->setText(QString::fromStdString(v));
            const bool taken = std::fabs(expected(v, b.limits(box), b.format, b.length, b.refusedFrom) - said(v)) < 1e-9;
            const WindowValues beforePaste = valuesOf(window);
            const std::string shownBefore = box.text().toStdString();
            const std::string shownPasted = paste(box);
            if (taken) reads("pasted", shownPasted);
            else if (shownPasted != shownBefore)
                faults_.push_back(at + " pasted, which says no number of the box: \"" + shownPasted + "\", wanted \"" +
                                  shownBefore + "\" as it was");
            const WindowValues pasted = valuesOf(window);
            if (!taken) fault(at + " pasted, which says no number of the box, changed", changes(beforePaste, pasted));

            // Typed: only what the rule names changes among the editable values.
            if (!ready()) break;
            const WindowValues before = valuesOf(window);
            reads("typed", type(box, v));
            const WindowValues typedValues = valuesOf(window);
            const std::vector<std::string> may = b.alsoChanges(ControlIndex::of(&box), wanted());
            const std::string self = controlKey(box);
            std::vector<ValueChange> unasked;
            for (const ValueChange& c : changes(before, typedValues))
                if (c.editable && c.key != self && !named(c.key, may)) unasked.push_back(c);
            fault(at + " typed changed", unasked);
            if (taken && pasted.count(self) && typedValues.count(self) && pasted.at(self).text == typedValues.at(self).text)
                fault(at + " pasted (before /) and typed (after) differ in", changes(pasted, typedValues));

            // Copied with Ctrl+A, Ctrl+C: the clipboard holds the text, nothing changes.
            focus(box);
            press(box, kSelectAll);
            press(box, kCopy);
            processEvents();
            if (!guard) break;
            if (QApplication::clipboard()->text() != box.text())
                faults_.push_back(at + " Ctrl+A, Ctrl+C copied \"" + QApplication::clipboard()->text().toStdString() +
                                  "\" of \"" + box.text().toStdString() + "\"");
            press(box, kTab);
            processEvents();
            fault(at + " Ctrl+A, Ctrl+C changed", changes(typedValues, valuesOf(window)));

            // Return and keypad Enter after typing, then Tab, each from the
            // typed state: the same, and what the box answers.
            std::vector<std::string> pressed[2];
            WindowValues after[2];
            std::pair<bool, bool> fired[2];  // GO armed before the key, and after it
            const Keystroke* keys[2] = {&kReturn, &kEnter};
            for (int k = 0; k < 2; ++k) {
                if (!ready()) break;
                restore(window, typedValues);
                pressed[k] = typeAndLeave(box, v, *keys[k], &fired[k]);
                after[k] = valuesOf(window);
            }
            if (!guard) break;
            const std::vector<std::string> button =
                b.onReturn == OnReturn::Default ? std::vector<std::string>{b.defaultButton} : std::vector<std::string>{};
            for (int k = 0; k < 2; ++k)
                if (pressed[k] != button)
                    faults_.push_back(at + " " + keys[k]->name + " pressed [" + lines(pressed[k]) + "], wanted [" +
                                      lines(button) + "]");
            // GO keeps the full precision of a box left as it was shown, so
            // its result follows the side's colour before; that it fired is
            // what Return and Enter must share there.
            if (b.onReturn == OnReturn::Go) {
                for (int k = 0; k < 2; ++k)
                    if (fired[k] != std::pair{true, false})
                        faults_.push_back(at + " " + keys[k]->name + ": GO armed " + (fired[k].first ? "yes" : "no") +
                                          ", still armed after " + (fired[k].second ? "yes" : "no"));
            } else {
                fault(at + " Return (before /) and keypad Enter (after) differ in", changes(after[0], after[1]));
            }
            if (b.onReturn != OnReturn::Default) {
                // GO converts the side and shows the colour it made in the side's boxes.
                const std::vector<std::string> group = goGroup(box);
                std::vector<ValueChange> unasked;
                for (const ValueChange& c : changes(typedValues, after[0]))
                    if (b.onReturn == OnReturn::Nothing || (c.editable && !named(c.key, group))) unasked.push_back(c);
                fault(at + " Return changed", unasked);
            }
        }
    }

    // The box tells the kit its kind as the table knows it: its limits (a
    // length that holds the values below refusedFrom) and its decimals.
    void expectKind(QLineEdit& box, const NumberBox& b, const std::string& key) {
        const auto* field = qobject_cast<TextField*>(&box);
        const std::optional<Paste::NumberKind> kind = field ? field->numberKind() : std::nullopt;
        if (!kind) {
            faults_.push_back(key + " tells no number kind");
            return;
        }
        const Limits l = b.limits(box);
        const bool limits = l.bounded() ? float(kind->minimum) == float(l.minimum) && float(kind->maximum) == float(l.maximum)
                                        : kind->maximum < b.refusedFrom && kind->minimum > -b.refusedFrom;
        if (!limits || kind->digits != b.format || kind->mark != char16_t(Text::systemDecimalSeparator()))
            faults_.push_back(key + " tells the kind " + typedNumber(kind->minimum) + " to " + typedNumber(kind->maximum) +
                              ", " + std::to_string(kind->digits) + " digits");
    }

    // The L*a*b* boxes of the side that a box's GO converts.
    static std::vector<std::string> goGroup(const QLineEdit& box) {
        const int first = ControlIndex::of(&box) / 3 * 3;
        std::vector<std::string> out;
        const std::string name = box.objectName().toStdString();
        for (int i = first; i < first + 3; ++i) out.push_back(name.substr(0, name.find('(')) + "(" + std::to_string(i) + ")");
        return out;
    }

    // The editable text boxes written back as they were, as the program writes them.
    static void restore(QWidget& window, const WindowValues& values) {
        for (QLineEdit* e : window.findChildren<QLineEdit*>()) {
            const auto it = values.find(controlKey(*e));
            if (it == values.end() || !it->second.editable || e->text().toStdString() == it->second.text) continue;
            if (auto* t = qobject_cast<TextField*>(e)) t->setText(QString::fromStdString(it->second.text));
        }
        processEvents();
    }

    // One fault line for a set of changes: the first few named.
    void fault(const std::string& what, const std::vector<ValueChange>& found) {
        if (found.empty()) return;
        std::string line = what;
        for (std::size_t i = 0; i < found.size() && i < 4; ++i)
            line += (i ? ", " : " ") + found[i].key + " \"" + found[i].before + "\" / \"" + found[i].after + "\"";
        if (found.size() > 4) line += " and " + std::to_string(found.size() - 4) + " more";
        faults_.push_back(line);
    }

    // The box clicked and given the focus in an active window.
    void focus(QLineEdit& box) {
        QWidget* window = box.window();
        window->activateWindow();
        QApplication::setActiveWindow(window);
        QTest::mouseClick(&box, Qt::LeftButton);
        box.setFocus(Qt::MouseFocusReason);
    }

    // A click on the box, the whole text selected, the keys one at a time,
    // Tab; the text then.
    std::string type(QLineEdit& box, const std::string& keys) {
        focus(box);
        box.selectAll();  // as a drag over the whole text does
        QTest::keyClicks(&box, QString::fromStdString(keys));
        press(box, kTab);
        processEvents();
        return box.text().toStdString();
    }

    // The clipboard's text pasted over the whole text with Ctrl+V, Tab.
    std::string paste(QLineEdit& box) {
        focus(box);
        box.selectAll();
        press(box, kPaste);
        press(box, kTab);
        processEvents();
        return box.text().toStdString();
    }

    // Typed, then left with the key and Tab; the buttons that the key pressed.
    // armed: the GO button of an RGB vs RGB box's side before and after the key.
    std::vector<std::string> typeAndLeave(QLineEdit& box, const std::string& keys, const Keystroke& key,
                                          std::pair<bool, bool>* armed) {
        QPointer<QLineEdit> guard(&box);
        focus(box);
        box.selectAll();
        QTest::keyClicks(&box, QString::fromStdString(keys));
        const int side = std::clamp(ControlIndex::of(&box) / 3, 0, 1);
        armed->first = GV::GObutton[side] == 1;
        std::vector<std::string> pressed;
        std::vector<QMetaObject::Connection> watch;
        for (QAbstractButton* b : box.window()->findChildren<QAbstractButton*>())
            watch.push_back(QObject::connect(b, &QAbstractButton::clicked, [&pressed, b] {
                pressed.push_back(b->text().toStdString());
            }));
        press(box, key);
        processEvents();
        armed->second = GV::GObutton[side] == 1;
        for (const QMetaObject::Connection& c : watch) QObject::disconnect(c);
        if (guard && guard->isVisible()) press(*guard, kTab);
        processEvents();
        return pressed;
    }

    // Each mode of the window set in turn, with the window's number boxes used in it.
    void useInModes(QWidget& window, const std::vector<Mode>& modes) {
        window.show();
        processEvents();
        for (const Mode& m : modes) {
            m.set(window);
            processEvents();
            typeIntoNewBoxes(window, &m);
        }
    }

    void expectNoFaults(const std::vector<const char*>& windows = {}) {
        for (const NumberBox& b : numberBoxes())
            if (windows.empty() || std::find_if(windows.begin(), windows.end(), [&](const char* w) {
                                       return std::string(w) == b.window;
                                   }) != windows.end()) {
                EXPECT_TRUE(met_.count(&b)) << b.window << " " << b.name << " was never met editable";
            }
        EXPECT_TRUE(unknown_.empty()) << "editable boxes neither number nor text boxes:" << lines(unknown_);
        if (qEnvironmentVariableIsSet("VELQUOR_WALK_LOG")) std::cout << "faults:" << lines(faults_) << "\n";
        std::vector<std::string> first(faults_.begin(), faults_.begin() + std::min<std::ptrdiff_t>(faults_.size(), 80));
        EXPECT_TRUE(faults_.empty()) << faults_.size() << " faults, the first " << first.size() << ":" << lines(first);
    }

    std::set<std::string> seen_;
    std::set<const NumberBox*> met_;
    std::vector<std::string> unknown_, faults_;
};

// RGB vs RGB: R'G'B' entry on both sides, then L*a*b* and L*u*v* entry on each side.
std::vector<Mode> rgbModes() {
    std::vector<Mode> modes;
    for (int s = 0; s < 2; ++s)
        for (int luv = 0; luv < 2; ++luv)
            modes.push_back({std::string("side ") + char('1' + s) + (luv ? " L*u*v* entry" : " L*a*b* entry"),
                             [s, luv](QWidget& w) {
                                 auto& r = static_cast<Window1&>(w);
                                 CheckBox* in = s == 0 ? r.Sp1LabIn : r.Sp2LabIn;
                                 PopupMenu* list = s == 0 ? r.Sp1LabList : r.Sp2LabList;
                                 if (!in->Value()) in->setValue(true);
                                 if (list->ListIndex() != luv) list->setListIndex(luv);
                             },
                             {"LabBox"}});
    modes.insert(modes.begin(), {"R'G'B' entry", [](QWidget& w) {
                                     auto& r = static_cast<Window1&>(w);
                                     if (r.Sp1LabIn->Value()) r.Sp1LabIn->setValue(false);
                                     if (r.Sp2LabIn->Value()) r.Sp2LabIn->setValue(false);
                                 }});
    return modes;
}

// The custom space with every template whose tone curve is a detailed one
// (an offset and a linear part), set again before each value.
std::vector<Mode> detailedCurveModes(const CustomSpace::SpaceDefine& d) {
    std::vector<Mode> modes;
    for (int r = 0; r < CustomSpace::kCustomSpaceRow; ++r) {
        if (d.tables.gammaParam[std::size_t(d.tables.spaceGamma[std::size_t(r)])][0] == 0) continue;
        modes.push_back({"template " + d.tables.spaceStr[std::size_t(r)], [r](QWidget& w) {
                             auto& s = static_cast<CustomSpace::SpaceDefine&>(w);
                             s.gammaSel->setListIndex(CustomSpace::kCustomGammaRow);
                             s.spaceSel->setListIndex(r);
                         },
                         {"gammaInfo"}});
    }
    return modes;
}

// The custom illuminant's temperature in D-series and black-body mode.
std::vector<Mode> kelvinModes() {
    std::vector<Mode> modes;
    for (int row : {CustomSpace::CustomIlluminant::kDaylightRow, CustomSpace::CustomIlluminant::kBlackbodyRow})
        modes.push_back({row == CustomSpace::CustomIlluminant::kDaylightRow ? "D series" : "black body", [row](QWidget& w) {
                             auto& d = static_cast<CustomSpace::CustomIlluminant&>(w);
                             if (d.illuminSel->ListIndex() != row) d.illuminSel->setListIndex(row);
                         }});
    return modes;
}

const Mode kAsItIs{"as opened", [](QWidget&) {}};

TEST_F(NumberBoxes, EveryNumberBoxOfTheWalkKeepsWhatWasTypedAndTheWindowAroundIt) {
    walkEveryWindowAndDialog([this](QWidget& w) { typeIntoNewBoxes(w); });
    if (qEnvironmentVariableIsSet("VELQUOR_WALK_LOG"))
        std::cout << "boxes seen:" << lines({seen_.begin(), seen_.end()}) << "\n";
    expectNoFaults();
}

// The entry modes of the windows whose boxes change with a mode.
class NumberBoxModes : public NumberBoxes {
protected:
    void rgbVsRgb() { useInModes(Window1::instance(), rgbModes()); }
    void customSpace() {
        CustomSpace::SpaceDefine& d = CustomSpace::SpaceDefine::instance();
        guard_.stop();  // shown on purpose
        useInModes(d, detailedCurveModes(d));
        useInModes(d, {kAsItIs});
        CustomSpace::CustomIlluminant illuminant(d);
        illuminant.setAttribute(Qt::WA_DeleteOnClose, false);  // on the stack here; OK closes it
        useInModes(illuminant, kelvinModes());
        illuminant.hide();
        d.hide();
        guard_.start();
    }
    // Before RGB vs RGB has set the L*a*b* limits (the preference still
    // empty) and after.
    void munsell() {
        closeAllWindows();  // RGB vs RGB sets the preference as it opens
        GV::PrefRGBvsRGB_clipXYZ.clear();
        useInModes(Munsell::instance(), {{"before RGB vs RGB", [](QWidget&) {}}});
        Window1::instance().show();
        processEvents();
        ASSERT_EQ(GV::PrefRGBvsRGB_clipXYZ, "1");
        useInModes(Munsell::instance(), {{"after RGB vs RGB", [](QWidget&) {}}});
    }
    void density() {
        useInModes(Density::instance(), {{"Yule-Nielsen", [](QWidget& w) {
                                              auto& d = static_cast<Density&>(w);
                                              if (d.D_TestSel->ListIndex() != 1) d.D_TestSel->setListIndex(1);
                                              if (d.D_EqSel->ListIndex() != 1) d.D_EqSel->setListIndex(1);
                                          }}});
    }
};

TEST_F(NumberBoxModes, RgbVsRgbInEveryEntryMode) {
    rgbVsRgb();
    expectNoFaults({"Window1"});
}

TEST_F(NumberBoxModes, CustomSpaceWithEveryDetailedCurveAndTheIlluminantTemperature) {
    customSpace();
    expectNoFaults({"CustomSpace::SpaceDefine", "CustomSpace::CustomIlluminant"});
}

TEST_F(NumberBoxModes, MunsellBeforeAndAfterRgbVsRgbAndTheDensityFactor) {
    munsell();
    density();
    expectNoFaults({"Munsell", "Density"});
}

// A system whose decimal mark is a comma: the program reads the mark from
// the default locale, as it takes it from the system's settings. The same
// windows in the same modes, each group a test of its own that fits one
// test's time limit on a loaded machine.
class NumberBoxModesUnderACommaLocale : public NumberBoxModes {
protected:
    void SetUp() override {
        NumberBoxModes::SetUp();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));  // the previous one back at TearDown
        ASSERT_EQ(Text::systemDecimalSeparator(), ',');
    }
};

TEST_F(NumberBoxModesUnderACommaLocale, RgbVsRgbInEveryEntryMode) {
    rgbVsRgb();
    expectNoFaults({"Window1"});
}

TEST_F(NumberBoxModesUnderACommaLocale, CustomSpaceWithEveryDetailedCurveAndTheIlluminantTemperature) {
    customSpace();
    expectNoFaults({"CustomSpace::SpaceDefine", "CustomSpace::CustomIlluminant"});
}

TEST_F(NumberBoxModesUnderACommaLocale, MunsellBeforeAndAfterRgbVsRgbAndTheDensityFactor) {
    munsell();
    density();
    expectNoFaults({"Munsell", "Density"});
}

}  // namespace

// L*a*b* / L*u*v* entry of a space side: the six boxes (validated on every
// keystroke, gamut-checked, arming GO; Return or Enter presses an armed GO),
// the entry check boxes, the format and D50 choices, the XYZ display list,
// and the input and output looks of the L*a*b* row.
#include <algorithm>
#include <cmath>
#include <limits>

#include "app/widgets/number_rules.h"
#include "colour/validate.h"
#include "platform/key_codes.h"
#include "platform/number_format.h"
#include "platform/number_text.h"
#include "state/GlobalVariables.h"
#include "tools/rgb/flag_hold.h"
#include "tools/rgb/window1.h"

namespace GV = GlobalVariables;

namespace {

struct Range {
    float minimum, maximum;
};

// Bounds of component k (0 L*, 1 a* or u*, 2 b* or v*).
Range labRange(bool luv, int k) {
    if (GV::PrefRGBvsRGB_clipXYZ != "1") return k == 0 ? Range{-200, 100} : Range{-999, 999};
    if (k == 0) return {0, 100};
    if (k == 1) return luv ? Range{-200, 400} : Range{-220, 200};
    return {-200, 200};
}

// Three significant digits; from 99.95 on the whole number keeps its separator ("100.").
GV::ValidateOptions labFormat() {
    GV::ValidateOptions format;
    format.trailingSeparator = true;
    return format;
}

// A value the program writes (a reading, a stored value, the display of a
// colour) is shown whole, beyond the typing limits.
constexpr Range kAnyValue{-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};

}  // namespace

// A box's entry rules: its limits in the side's format, its format when
// the editing ends (a minus left alone, or before a zero, waited for digits
// that did not come).
TextField::EntryRules Window1::labBoxRules(int i) const {
    const int s = i < 3 ? 0 : 1;
    const auto limits = [s, k = i - 3 * s] {
        const Range r = labRange(GV::LabMode[s] != 0, k);
        return TextField::Limits{r.minimum, r.maximum};
    };
    TextField::EntryRules rules = NumberRules::rules(limits, labFormat());
    rules.format = [limits](const QString& typed) {
        QString text = typed;
        if (text.startsWith(QLatin1Char('-')) && Text::toNumber(text.toStdString(), Text::systemDecimalSeparator()) == 0)
            text.remove(0, 1);
        return NumberRules::format(text, limits(), labFormat());
    };
    return rules;
}

void Window1::LabBox_TextChange(TextField& c) {
    using namespace GlobalVariables;
    const int i = ControlIndex::of(&c);
    const int s = i < 3 ? 0 : 1;
    if (GUImode == side(s).destinationMode() || InputMode[s] == 0) return;
    // The person's text stays as typed (its keys judged by the box's rules);
    // a value the program writes is shown whole in the box's format.
    if (!c.isModified()) {
        const std::string before = c.text().toStdString();
        std::string text = before;
        ValidateOptions format = labFormat();
        format.caret = c.cursorPosition();
        const Integer caret = Validate(text, kAnyValue.minimum, kAnyValue.maximum, format);
        if (text != before) c.setText(QString::fromStdString(text));
        c.setCursorPosition(std::min(int(caret), int(c.text().size())));
    }
    c.setAlignment(Qt::AlignHCenter);
    if (redrawLab != 0) return;
    SPindex = s;
    LabCLIP();
    GoButtonState(s + 1, true);
}

// Return or Enter: GO when the side takes L*a*b* entry and is armed; in a
// side without that entry the key is consumed and does nothing.
bool Window1::LabBox_KeyDown(TextField& c, const QString& key) {
    using namespace GlobalVariables;
    if (!Keys::isReturnOrEnter(key)) return false;
    const int s = ControlIndex::of(&c) < 3 ? 0 : 1;
    if (GUImode == side(s).destinationMode() || InputMode[s] == 0) return true;
    if (GObutton[s] == 1) GObuttonPush(s);
    return false;
}

void Window1::Sp1LabIn_Action(CheckBox&) { labInChanged(0); }
void Window1::Sp2LabIn_Action(CheckBox&) { labInChanged(1); }

void Window1::labInChanged(int s) {
    using namespace GlobalVariables;
    const SpaceSide sd = side(s), other = side(1 - s);
    if (!sd.labIn->isEnabled()) return;
    i1_EmissionMode[s] = 0;
    if (sd.labIn->Value()) {
        InputMode[s] = 1;
        sd.prefLabInput = 1;
        disableRGB(s, kLabEntryBoxes);
        enableLab(3 * s);
        checkLabBoxes(s);
        sd.radio->setValue(false);
        sd.radio->setEnabled(false);
        if (InputMode[1 - s] == 0 && GUImode == 0 && other.spaceMode == 0) other.radio->setValue(true);
        return;
    }
    sd.radio->setValue(false);
    InputMode[s] = 0;
    sd.prefLabInput = 0;
    const bool otherArmed = GObutton[1 - s] == 1;
    GoButtonState(sd.goButton(), false);
    disableLab(3 * s);
    enableRGB(s);
    sd.radio->setEnabled(true);
    if (!other.radio->isEnabled()) sd.radio->setValue(true);
    for (int i = 0; i < 3; ++i) spCLIP[s][i] = 0;
    rewriteRGBboxes(s);
    GoButtonState(other.goButton(), otherArmed);
}

// The boxes of a side that has just begun to take L*a*b* entry hold what
// the display wrote ("103", ".00"); each is written again through its own
// check, as the display's writes are while the entry is on, so that the box
// shows its own format ("103.", "0.00") and an undo gives back a text the
// check keeps. The values stay whole (the typing limits are the person's)
// and GO is not armed.
void Window1::checkLabBoxes(int s) {
    FlagHold<GV::Integer> lab(GV::redrawLab, 1);
    for (int i = 3 * s; i < 3 * s + 3; ++i) LabBox[i]->writeText(LabBox[i]->text());
}

// ---- Format, D50 and XYZ lists ----

void Window1::fillLabList(int s) {
    const SpaceSide sd = side(s);
    sd.labList->AddRow(QStringLiteral("L*a*b*"));
    sd.labList->AddRow(QStringLiteral("L*u*v*"));
    GV::LabMode[s] = sd.prefLabMenu;
    // A hand-edited row beyond the list reads as L*u*v*, as LabMode does.
    FlagHold<bool> quiet(SetWithoutProcessing, true);
    sd.labList->setListIndex(GV::LabMode[s] == 0 ? 0 : 1);
}

void Window1::fillXYZlist(int s) {
    const SpaceSide sd = side(s);
    for (const char* row : {"Hex #", "HSB", "HVC        Munsell", "L*C*h", "xyY", "XYZ"})
        sd.xyzList->AddRow(QString::fromLatin1(row));
    sd.xyzList->setListIndex(int(GV::XYZmode[s]));
}

void Window1::Sp1LabList_Change(PopupMenu&) { labListChanged(0); }
void Window1::Sp2LabList_Change(PopupMenu&) { labListChanged(1); }
void Window1::Sp1D50_Action(CheckBox&) { d50Changed(0); }
void Window1::Sp2D50_Action(CheckBox&) { d50Changed(1); }
void Window1::Sp1XYZlist_Change(PopupMenu&) { xyzListChanged(0); }
void Window1::Sp2XYZlist_Change(PopupMenu&) { xyzListChanged(1); }

// Another format redraws the side's boxes from its stored values; the own
// GO is disarmed, the other side's kept.
void Window1::labListChanged(int s) {
    using namespace GlobalVariables;
    if (SetWithoutProcessing) return;
    const SpaceSide sd = side(s);
    const int row = sd.labList->ListIndex();
    sd.prefLabMenu = row;
    if (row != LabMode[s]) {
        const bool otherArmed = GObutton[1 - s] == 1;
        LabMode[s] = row;
        GoButtonState(sd.goButton(), false);
        {
            FlagHold<Integer> lab(redrawLab, 1);
            SPindex = s;
            displayUpdate();
        }
        GoButtonState(3 - sd.goButton(), otherArmed);
    }
    saveLabInPrefData(s);
}

void Window1::d50Changed(int s) {
    using namespace GlobalVariables;
    const SpaceSide sd = side(s);
    D50mode[s] = sd.d50->Value() ? 1 : 0;
    if (SetWithoutProcessing) return;
    sd.prefD50 = D50mode[s];
    saveLabInPrefData(s);
    const bool otherArmed = GObutton[1 - s] == 1;
    GoButtonState(sd.goButton(), false);
    {
        FlagHold<Integer> lab(redrawLab, 1);
        SPindex = s;
        displayUpdate();
    }
    GoButtonState(3 - sd.goButton(), otherArmed);
}

void Window1::xyzListChanged(int s) {
    const int row = side(s).xyzList->ListIndex();
    if (row == GV::XYZmode[s]) return;
    GV::XYZmode[s] = row;
    displayXYZ(s);
}

// ---- Looks of the L*a*b* row and the measurement group ----

void Window1::disableLab(int first) {
    const int s = first == 3 ? 1 : 0;
    labBoxesLook(s, false);
    measurementGroupLook(s, false);
}

void Window1::enableLab(int first) {
    using namespace GlobalVariables;
    const int s = first == 3 ? 1 : 0;
    labBoxesLook(s, true);
    measurementGroupLook(s, true);
    PopupMenu& modes = *RGB_modeSel[s];
    if (modes.ListCount() == 0) return;
    const QString wanted = QString::fromStdString(s == 0 ? PrefMeasModeSp1 : PrefMeasModeSp2);
    int row = 0;
    for (int r = 0; r < modes.ListCount(); ++r)
        if (modes.List(r) == wanted) {
            row = r;
            break;
        }
    modes.setListIndex(row);
}

void Window1::labBoxesLook(int s, bool entry) {
    for (int i = 3 * s; i < 3 * s + 3; ++i) {
        LabBox[i]->setReadOnly(!entry);
        LabBox[i]->setBackgroundColor(entry ? QColor(0xB6, 0xEE, 0xAE) : QColor(0xDA, 0xDA, 0xDA));
        LabBox[i]->setTextColor(Qt::black);
    }
}

// The group and its buttons show while the side takes L*a*b* entry; the
// next-input flags follow the groups shown.
void Window1::measurementGroupLook(int s, bool shown) {
    RGBsampleGroup[s]->setVisible(shown);
    manageMeasCondButtons(s);
    Calibrate[s]->setVisible(shown);
    RGB_get[s]->setVisible(shown);
    RGB_get[s + 2]->setVisible(shown);
    const bool left = !RGBsampleGroup[0]->isHidden(), right = !RGBsampleGroup[1]->isHidden();
    if (shown) {
        if (left && right) updateFlags(s == 0 ? 1 : 0, true);
        else updateFlags(left ? 1 : 0, true);
        return;
    }
    RGB_i1getText[s]->hide();
    if (left) updateFlags(1, true);
    else if (right) updateFlags(0, true);
    else updateFlags(2, true);
}

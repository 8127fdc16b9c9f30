// The measurement controls of the RGB vs RGB window's sides: the mode menu
// built for the connected instrument, the M0/M1/M2 condition buttons, and
// the next-input flags that mark which side the instrument's key measures
// into, with their lock and the enabling of the measure buttons.
#include <QGroupBox>
#include <QPushButton>

#include "app/widgets/next_input_flag.h"
#include "state/GlobalVariables.h"
#include "tools/rgb/flag_hold.h"
#include "tools/rgb/measure_setup.h"
#include "tools/rgb/window1.h"

namespace GV = GlobalVariables;

namespace {

const QString kSwitchTip = QStringLiteral("Click to switch sides for i1 key input, do a right-click to lock/unlock");
const QString kNextTip = QStringLiteral("The next i1 key press will take a measurement for this tool!");

bool isPro3(const std::string& n) {
    return n == "i1Pro3(SA)" || n == "i1Pro3(SA)NoAmb" || n == "i1Pro3(LA)" || n == "i1Pro3(LA)NoAmb";
}
bool isPro2(const std::string& n) { return n == "i1Pro2" || n == "i1Pro2NoAmb"; }

std::string& modePref(int s) { return s == 0 ? GV::PrefMeasModeSp1 : GV::PrefMeasModeSp2; }
std::string& conditionPref(int s) { return s == 0 ? GV::PrefMeasCondSp1 : GV::PrefMeasCondSp2; }

}  // namespace

// ---- Mode menu ----

void Window1::RGB_modeSel_Open(PopupMenu& c) { BuildModeSelMenu(ControlIndex::of(&c)); }

void Window1::BuildModeSelMenu(Integer side) {
    if (side < 0 || side > 1) return;
    const int s = int(side);
    PopupMenu& menu = *RGB_modeSel[s];
    menu.setEnabled(false);  // removing the rows stores nothing
    menu.DeleteAllRows();
    menu.setEnabled(true);
    const auto rows = RgbMeasure::modeRows(GV::InstrumentNameInternal);
    int fallback = 0;
    for (std::size_t r = 0; r < rows.rows.size(); ++r) {
        menu.AddRow(QString::fromStdString(rows.rows[r]));
        if (rows.rows[r] == rows.defaultRow) fallback = int(r);
    }
    if (RGBsampleGroup[s]->isHidden()) return;
    int row = fallback;
    for (std::size_t r = 0; r < rows.rows.size(); ++r)
        if (rows.rows[r] == modePref(s)) row = int(r);
    menu.setListIndex(row);
}

void Window1::RGB_modeSel_Change(PopupMenu& c) {
    if (!c.isEnabled()) return;
    const int s = ControlIndex::of(&c);
    measureModeLook(s);
    modePref(s) = c.Text().toStdString();
}

// The measure buttons of the mode chosen (a flash reading is started on the
// instrument) and the condition buttons of a reflectance reading.
void Window1::measureModeLook(int s) {
    const QString text = RGB_modeSel[s]->Text();
    if (text == QLatin1String("Emission") || text == QLatin1String("Ambient") || text == QLatin1String("Reflectance")) {
        RGB_i1getText[s]->hide();
        RGB_get[s]->show();
        RGB_get[s + 2]->show();
    } else if (text == QLatin1String("Flash")) {
        RGB_get[s]->hide();
        RGB_get[s + 2]->hide();
        RGB_i1getText[s]->show();
    }
    manageMeasCondButtons(s);
}

// ---- Condition buttons ----

void Window1::manageMeasCondButtons(int s) {
    if (s < 0 || s > 1) return;
    ControlArray<RadioButton>& cond = s == 0 ? MeasCondButtonSp1 : MeasCondButtonSp2;
    QGroupBox* group = RGBsampleGroup[s];
    if (RGB_modeSel[s]->Text() != QLatin1String("Reflectance") || group->isHidden()) {
        for (int c = 0; c < 3; ++c) cond[c]->hide();
        group->resize(group->width(), 52);
        return;
    }
    group->resize(group->width(), 81);
    for (int c = 0; c < 3; ++c) {
        cond[c]->show();
        cond[c]->setEnabled(true);
    }
    // A selection made here is no choice of the user's: nothing is stored.
    FlagHold<bool> quiet(selectingCondition_, true);
    auto fixed = [&](int selected) {
        cond[selected]->setValue(true);
        for (int c = 0; c < 3; ++c) cond[c]->setEnabled(c == selected);
    };
    const std::string& name = GV::InstrumentNameInternal;
    const std::string& pref = conditionPref(s);
    if (name.empty()) {
        for (int c = 0; c < 3; ++c) {
            cond[c]->setValue(false);
            cond[c]->setEnabled(false);
        }
    } else if (name == "i1Pro" || name == "i1ProNoAmb") {
        fixed(GV::Instrument_UVfilter == "1" ? 2 : 0);
    } else if (isPro2(name)) {
        if (GV::Instrument_UVfilter == "1") fixed(2);
        else cond[pref == "M1" ? 1 : pref == "M2" ? 2 : 0]->setValue(true);
    } else if (isPro3(name)) {
        cond[pref == "M0" ? 0 : pref == "M1" ? 1 : 2]->setValue(true);
    }
}

namespace {
// The instruments on which the user chooses the condition freely.
bool freeCondition() {
    const std::string& n = GV::InstrumentNameInternal;
    return (isPro2(n) && GV::Instrument_UVfilter != "1") || isPro3(n);
}
}  // namespace

void Window1::MeasCondButtonSp1_Action(RadioButton& c) {
    if (!selectingCondition_ && freeCondition()) GV::PrefMeasCondSp1 = "M" + std::to_string(ControlIndex::of(&c));
}

void Window1::MeasCondButtonSp2_Action(RadioButton& c) {
    if (!selectingCondition_ && freeCondition()) GV::PrefMeasCondSp2 = "M" + std::to_string(ControlIndex::of(&c));
}

// ---- Next-input flags ----

bool Window1::sampleGroupVisible(Integer side) const {
    return (side == 0 || side == 1) && !RGBsampleGroup[int(side)]->isHidden();
}

bool Window1::acceptsInput(int s) const { return sampleGroupVisible(s) && (s == 0 ? GV::space1mode : GV::space2mode) == 0; }

void Window1::updateFlags(Integer side, bool force) {
    const bool connected = !GV::InstrumentNameInternal.empty();
    auto enableButtons = [this](bool on) {
        for (int i = 0; i < 2; ++i) Calibrate[i]->setEnabled(on);
        for (int i = 0; i < 4; ++i) RGB_get[i]->setEnabled(on);
    };
    if (side == 2 || GV::InstrumentType == "colorimeter" || !connected) {
        nextRGB_flag[0]->hide();
        nextRGB_flag[1]->hide();
        enableButtons(connected);
        return;
    }
    enableButtons(true);
    auto record = [this] { nextFlagsStatus = {!nextRGB_flag[0]->isHidden(), !nextRGB_flag[1]->isHidden()}; };
    const bool one = acceptsInput(0), two = acceptsInput(1);
    if (one && two) {
        if (flagsLocked && !force) return;
        nextRGB_flag[0]->setToolTip(kSwitchTip);
        nextRGB_flag[1]->setToolTip(kSwitchTip);
        if (side == 0 || side == 1) {
            const int next = side == 0 ? 1 : 0;
            inputSideNext_ = next;
            nextRGB_flag[next]->show();
            nextRGB_flag[1 - next]->hide();
            RGB_i1getText[next]->setVisible(RGB_modeSel[next]->Text() == QLatin1String("Flash"));
            RGB_i1getText[1 - next]->hide();
        }
        record();
        return;
    }
    if (one || two) {
        const int only = one ? 0 : 1;
        if (flagsLocked) {
            flagsLocked = false;
            manageNextFlags("On");
        }
        inputSideNext_ = only;
        nextRGB_flag[only]->show();
        nextRGB_flag[1 - only]->hide();
        nextRGB_flag[only]->setToolTip(kNextTip);
        record();
        return;
    }
    nextRGB_flag[0]->hide();
    nextRGB_flag[1]->hide();
}

void Window1::manageNextFlags(const std::string& state) {
    if (state == "Off") {
        nextRGB_flag[0]->hide();
        nextRGB_flag[1]->hide();
        update();
    } else if (state == "On") {
        for (int s = 0; s < 2; ++s) {
            if (auto* flag = qobject_cast<NextInputFlag*>(nextRGB_flag[s])) flag->showLock(flagsLocked);
            nextRGB_flag[s]->setVisible(nextFlagsStatus[std::size_t(s)] && !RGBsampleGroup[s]->isHidden());
        }
    }
}

// A plain press lets the release follow; a contextual one toggles the lock.
bool Window1::nextRGB_flag_MouseDown(Oval&, int, int) { return true; }

void Window1::nextRGB_flag_ContextClick(Oval&) {
    if (!acceptsInput(0) || !acceptsInput(1)) return;
    flagsLocked = !flagsLocked;
    manageNextFlags("On");
}

void Window1::nextRGB_flag_MouseUp(Oval& c, int x, int y) {
    if (x >= -1 && x <= c.width() + 1 && y >= -1 && y <= c.height() + 1) updateFlags(ControlIndex::of(&c), true);
}

void Window1::nextRGB_flag_MouseEnter(Oval& c) { c.setCursor(Qt::PointingHandCursor); }
void Window1::nextRGB_flag_MouseExit(Oval& c) { c.setCursor(Qt::ArrowCursor); }

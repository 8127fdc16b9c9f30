#include "instruments/instrument_panel.h"
#include "platform/error_number.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "instruments/drivers.h"
#include "instruments/feedback.h"
#include "instruments/poll_pause.h"
#include "instruments/text.h"
#include "platform/message_service.h"
#include "platform/vendor/sdk.h"
#include "state/GlobalVariables.h"

namespace Instruments {
namespace {

namespace GV = GlobalVariables;

InstrumentPanel*& currentPanel() {
    static InstrumentPanel* p = nullptr;
    return p;
}

// The tools by window title.
enum class Tool { None, RGB, Munsell, CRI, CRINoAmb, Density, RereRadod, RereRadodNA, Graph, ISO, MI, RAL, Whiteness };

Tool toolOf(const std::string& title) {
    if (title == "RGB vs RGB") return Tool::RGB;
    if (title == "Munsell") return Tool::Munsell;
    if (title == "CRI") return Tool::CRI;
    if (title == "CRI (Instrument with NO ambient adapter!)") return Tool::CRINoAmb;
    if (title == "Density") return Tool::Density;
    if (title == "RereRadod") return Tool::RereRadod;
    if (title == "RereRadod (N.A., i1Pro 2 or 3 not detected!)" || title == "RereRadod (N.A., i1Pro 2 M2/UV-cut only!)")
        return Tool::RereRadodNA;
    if (title == "Graph") return Tool::Graph;
    if (title == "ISO 3664+") return Tool::ISO;
    if (title == "Metamerism Index") return Tool::MI;
    if (title == "RAL Design") return Tool::RAL;
    if (title == "Whiteness" || title == "Whiteness (M0/Ill-A)" || title == "Whiteness (M2/UV-cut)" ||
        title == "Whiteness (M0/Ill-A, M2/UV-cut)")
        return Tool::Whiteness;
    return Tool::None;
}

bool isLauncher(const std::string& title) { return containsText(title, kProgramCaption); }

bool isI1Family(const std::string& name) {
    for (const char* n : {"i1Pro", "i1ProNoAmb", "i1Pro2", "i1Pro2NoAmb", "i1Pro3(SA)", "i1Pro3(LA)", "i1Pro3(SA)NoAmb",
                          "i1Pro3(LA)NoAmb"})
        if (sameText(name, n)) return true;
    return false;
}

// The nine indicators by instrument: '1' offered, '-' not, 'U' offered unless
// the instrument measures through a UV-cut filter only, 'V' only then.
struct PanelRow {
    const char* name;
    const char* indicators;
};

constexpr PanelRow kPanel[] = {
    {"i1Display Pro", "11-------"},   {"Spyder5", "1--------"},         {"SpyderX", "1--------"},
    {"i1Pro", "1111U-V1-"},           {"i1ProNoAmb", "1-1-U-V1-"},      {"i1Pro2", "1111UU11-"},
    {"i1Pro2NoAmb", "1-1-UU11-"},     {"i1Pro3(SA)", "111-1111-"},      {"i1Pro3(LA)", "111-11111"},
    {"i1Pro3(SA)NoAmb", "1-1-1111-"}, {"i1Pro3(LA)NoAmb", "1-1-11111"},
};

}  // namespace

std::string frontmostToolOf(const std::vector<WindowEntry>& windows) {
    if (windows.size() == 1) return windows.front().title;
    for (const auto& w : windows)
        if (w.visible && !isLauncher(w.title)) return w.title;
    return kProgramCaption;
}

InstrumentPanel::InstrumentPanel(PanelView& view) : view_(view) {
    fills_.fill(kIndicatorOff);
    borders_.fill(kIndicatorBorderOff);
    currentPanel() = this;
}

InstrumentPanel::~InstrumentPanel() {
    if (currentPanel() == this) currentPanel() = nullptr;
}

InstrumentPanel* InstrumentPanel::current() { return currentPanel(); }

std::string InstrumentPanel::selectedText() const {
    return selected_ >= 0 && selected_ < rowCount() ? rows_[selected_] : std::string();
}

// ---- Instrument list and connection ----

void InstrumentPanel::InstrumentList_Open() {
    rows_.clear();
    selected_ = -1;
    view_.clearList();
    for (const char* row : kInstrumentRows) {
        rows_.emplace_back(row);
        view_.addListRow(row);
    }
    InstrumentMenuList = rows_;
    rows_.emplace_back(kReconnectRow);
    view_.addListRow(kReconnectRow);
    if (GV::PrefInstrument.empty()) GV::PrefInstrument = kDefaultInstrument;
    int row = 0;
    for (int i = 0; i < rowCount(); ++i)
        if (sameText(rows_[i], GV::PrefInstrument)) {
            row = i;
            break;
        }
    selectRow(row);
}

void InstrumentPanel::selectRow(int row) {
    if (row < 0 || row >= rowCount()) return;
    selected_ = row;
    view_.showListRow(row);
    InstrumentList_Change();
}

void InstrumentPanel::InstrumentList_Change() {
    const std::string row = selectedText();
    if (row.empty()) return;
    if (row == kReconnectRow) {
        auto known = [](const std::string& s) { return sameText(s, GV::PrefInstrument); };
        if (std::none_of(InstrumentMenuList.begin(), InstrumentMenuList.end(), known))
            GV::PrefInstrument = kDefaultInstrument;
        for (int i = 0; i < static_cast<int>(InstrumentMenuList.size()); ++i)
            if (known(InstrumentMenuList[i])) {
                selectRow(i);
                return;
            }
        return;
    }
    connect(row);
}

void InstrumentPanel::connect(const std::string& row) {
    {
        Feedback::WaitCursor busy;
        view_.setTimerToolsMode(0);
        lastFrontTool.clear();
        GV::InstrumentNameInternal.clear();
        GV::InstrumentType.clear();
        GV::Instrument_SN.clear();
        GV::Instrument_UVfilter.clear();
        manageNextFlagsMaster("");
        view_.showDisplayMessage("Trying to connect...", true);
        detach_DLL(GV::PrefInstrument);  // still the previous choice
    }

    // Runs one check function under the busy cursor.
    auto check = [](bool (*fn)(std::string&), std::string& msg) {
        Feedback::WaitCursor busy;
        return fn(msg);
    };
    std::string msg;
    if (row == kInstrumentRows[0]) {
        if (check(GV::i1D3_checkDevice, msg)) {
            if (check(GV::i1D3_setDevice, msg)) {
                GV::InstrumentType = "colorimeter";
                if (!msg.empty()) Messages::show(msg);
            } else {
                GV::InstrumentNameInternal.clear();
                GV::InstrumentType.clear();
                Messages::show(msg);
            }
        } else if (containsText(msg, "i1ProfilerTray")) {
            GV::i1ProfilerTray_Stop();
        }
    } else if (row == kInstrumentRows[1] || row == kInstrumentRows[2]) {
        if (check(row == kInstrumentRows[1] ? GV::i1Pro2_checkDevice : GV::i1Pro3_checkDevice, msg))
            GV::InstrumentType = "spectrocolorimeter";
    } else if (row == kInstrumentRows[3] || row == kInstrumentRows[4]) {
        if (check(row == kInstrumentRows[3] ? GV::Spyder5_checkDevice : GV::SpyderX_checkDevice, msg))
            GV::InstrumentType = "colorimeter";
        else if (containsText(msg, "SpyderUtility"))
            GV::SpyderUtility_Stop(row);
    }
    // A failed check shows nothing here: the panel shows it.

    view_.showDisplayMessage("", false);
    GV::PrefInstrument = row;
    GV::InstrumentCalRequired = true;
    updatePeripheralGUI();
}

void InstrumentPanel::InfoButton_Action() { view_.showInstrumentInfo(); }

// ---- Status panel ----

void InstrumentPanel::setLight(Color fill) {
    light_ = fill;
    view_.drawStatusLight(fill);
}

void InstrumentPanel::updatePeripheralGUI() {
    const std::string& name = GV::InstrumentNameInternal;
    if (name.empty()) {
        setLight(kLightNone);
        if (GV::i1Pro2_Handle != 0) detach_DLL(kInstrumentRows[1]);
        fills_.fill(kIndicatorOff);
    } else {
        for (const auto& row : kPanel) {
            if (!sameText(name, row.name)) continue;
            setLight(kLightConnected);
            const bool uvOnly = GV::Instrument_UVfilter == "1";
            for (int i = 0; i < kIndicatorCount; ++i) {
                const char c = row.indicators[i];
                const bool on = c == '1' || (c == 'U' && !uvOnly) || (c == 'V' && uvOnly);
                fills_[i] = on ? kIndicatorOn : kIndicatorOff;
            }
            break;
        }
        if (isI1Family(name)) view_.setTimerToolsMode(2);
    }
    for (int i = 0; i < kIndicatorCount; ++i) {
        borders_[i] = fills_[i] == kIndicatorOn ? kIndicatorBorderOn : kIndicatorBorderOff;
        view_.drawIndicator(i, fills_[i], borders_[i]);
    }
    view_.repaintPanel();
    updateFlagsMaster();
}

// ---- Releasing the vendor libraries ----

void InstrumentPanel::detach_DLL(const std::string& driver) {
    setLight(kLightNone);
    try {
        if (sameText(driver, kInstrumentRows[0])) {
            if (GV::i1D3_Handle != 0) {
                const auto h = static_cast<std::uint64_t>(GV::i1D3_Handle);
                Vendor::I1d3::SetLEDControl(h, 0, 1.0, 1.0, 128);
                Vendor::I1d3::DeviceClose(h);
                GV::i1D3_Handle = 0;
            }
            Vendor::I1d3::Destroy();
        } else if (sameText(driver, kInstrumentRows[1]) || sameText(driver, kInstrumentRows[2])) {
            const auto family = sameText(driver, kInstrumentRows[1]) ? Vendor::I1Family::Pro : Vendor::I1Family::Pro3;
            GV::Integer& handle = family == Vendor::I1Family::Pro ? GV::i1Pro2_Handle : GV::i1Pro3_Handle;
            if (handle != 0) {
                Vendor::I1::CloseDevice(family, static_cast<std::uint64_t>(handle));
                handle = 0;
            }
            Vendor::I1::SetGlobalOption(family, "Reset", "All");
        } else if (sameText(driver, kInstrumentRows[3])) {
            if (sameText(GV::InstrumentNameInternal, "Spyder5")) Vendor::Dc::Shutdown(Vendor::SpyderModel::Spyder5);
        } else if (sameText(driver, kInstrumentRows[4])) {
            if (sameText(GV::InstrumentNameInternal, "SpyderX")) Vendor::Dc::Shutdown(Vendor::SpyderModel::SpyderX);
        }
    } catch (const Vendor::BindError&) {
        // A missing library or function ends the release silently.
    } catch (const std::exception& e) {
        Messages::show(std::string("(Exception error) An error occured while disconnecting an instrument driver.") +
                       EOL + e.what() + EOL + "Error No.: " + std::to_string(Errors::errorNumber(e)));
    }
}

// ---- The button poll ----

void InstrumentPanel::TimerTools_Action() {
    const std::string& name = GV::InstrumentNameInternal;
    if (name.empty() || sameText(name, "i1Display Pro") || sameText(name, "Spyder5") || sameText(name, "SpyderX")) {
        view_.setTimerToolsMode(0);
        if (!lastFrontTool.empty()) manageNextFlagsMaster("");
        lastFrontTool.clear();
        return;
    }

    const std::string front = view_.frontmostTool();
    if (front != lastFrontTool) manageNextFlagsMaster(front);
    lastFrontTool = front;

    std::int32_t code = 1001;
    std::string failure;
    try {
        if (sameText(GV::PrefInstrument, kInstrumentRows[1]))
            code = Vendor::I1::GetButtonStatusD(Vendor::I1Family::Pro, static_cast<std::uint64_t>(GV::i1Pro2_Handle));
        else if (sameText(GV::PrefInstrument, kInstrumentRows[2]))
            code = Vendor::I1::GetButtonStatusD(Vendor::I1Family::Pro3, static_cast<std::uint64_t>(GV::i1Pro3_Handle));
        if (code != 1000 && code != 1001) failure = "(Error code: " + std::to_string(code) + ").";
    } catch (const Vendor::BindError& e) {
        failure = "(" + e.brief() + ")";  // the library that connected the instrument is gone
    }
    if (!failure.empty()) {
        GV::InstrumentNameInternal.clear();
        updatePeripheralGUI();
        Messages::show("ERROR: A key-press on the instrument could not be processed " + failure + EOL +
                       Instruments::kReconnectAdvice);
        return;
    }
    if (code == 1001) return;

    if (isLauncher(front)) {
        Feedback::beep();
        Messages::ask(Messages::Icon::Caution,
                      "The i1 measurement cannot be completed because no tool window is opened!",
                      "First open and select a tool window before making a measurement.", {"OK"}, 0, -1, "Velquor");
        view_.setTimerToolsMode(2);
        return;
    }

    ToolPort* tool = nullptr;
    for (const auto& w : view_.windows())
        if (w.visible && w.title == front) {
            tool = w.tool;
            break;
        }
    const Tool kind = toolOf(front);
    if (!tool || kind == Tool::None) return;

    switch (kind) {
        case Tool::RGB: {
            const bool side1 = tool->sampleGroupVisible(0) && GV::space1mode == 0;
            const bool side2 = tool->sampleGroupVisible(1) && GV::space2mode == 0;
            if (!side1 && !side2) {
                const PollPause pause;
                Feedback::beep();
                Messages::ask(Messages::Icon::Caution,
                              "No side is set for instrument input in the 'RGB vs RGB' window!",
                              "For input, check the 'L*a*b* / L*u*v* input' box in Space #1 or Space #2, and do not "
                              "switch to Deck mode for this space.",
                              {"OK"}, 0, -1, "Velquor");
                return;
            }
            if (side1 && !side2) tool->setInputSideNext(0);
            if (side2 && !side1) tool->setInputSideNext(1);
            tool->pushMeasureButton(tool->InputSideNext() == 0 ? 2 : 3);
            break;
        }
        case Tool::Munsell:
        case Tool::CRI:
        case Tool::ISO:
        case Tool::RAL: tool->pushMeasureButton(0); break;
        case Tool::CRINoAmb:
            Messages::show("'CRI' input requires an instrument which can be fitted with an ambient adapter.");
            break;
        case Tool::Density: {
            const Integer n = tool->nextD_sample();
            if (n >= 0 && n <= 2) tool->pushMeasureButton(n);
            break;
        }
        case Tool::RereRadod: tool->pushMeasureButton(tool->lastFC_side() != 0 ? 0 : 1); break;
        case Tool::RereRadodNA:
            if (sameText(GV::PrefInstrument, kInstrumentRows[1]))
                Messages::show("'RereRadod' input requires an i1Pro 2 which supports the M0/M1/M2 Measurement "
                               "Conditions.");
            else
                Messages::show(std::string("'RereRadod' input requires an i1Pro 2 which supports the M0/M1/M2 "
                                           "Measurement Conditions, or an i1Pro 3.") +
                               EOL +
                               "You also need to select 'i1Pro / i1Pro 2 (XRGA)' or 'i1Pro 3' in the launcher's "
                               "instrument list.");
            break;
        case Tool::Graph: tool->pushMeasureButton(tool->lastGraph_side() != 0 ? 0 : 1); break;
        case Tool::MI: tool->pushMeasureButton(tool->lastMI_side() != 0 ? 0 : 1); break;
        case Tool::Whiteness: {
            const Integer last = tool->lastWh_button();
            if (last >= 0 && last <= 2) tool->pushMeasureButton((last + 1) % 3);
            break;
        }
        case Tool::None: break;
    }
}

// ---- Fan-out to the tool windows ----

void InstrumentPanel::manageNextFlagsMaster(const std::string& title) {
    // The list is read again at every step: the tools may change it.
    for (std::size_t i = 0;; ++i) {
        const auto windows = view_.windows();
        if (i >= windows.size()) break;
        const auto& w = windows[i];
        if (!w.tool || isLauncher(w.title) || toolOf(w.title) == Tool::None) continue;
        if (w.title == title)
            w.tool->manageNextFlags(toolOf(w.title) == Tool::CRINoAmb ? "Off" : "On");
        else if (w.visible)
            w.tool->manageNextFlags("Off");
    }
}

void InstrumentPanel::updateFlagsMaster() {
    for (std::size_t i = 0;; ++i) {
        const auto windows = view_.windows();
        if (i >= windows.size()) break;
        const auto& w = windows[i];
        ToolPort* t = w.tool;
        if (!t || isLauncher(w.title)) continue;
        switch (toolOf(w.title)) {
            case Tool::RGB:
                t->BuildModeSelMenu(0);
                t->BuildModeSelMenu(1);
                t->updateFlags(t->InputSideNext() == 0 ? 1 : 0, false);
                break;
            case Tool::Munsell:
            case Tool::CRI:
            case Tool::CRINoAmb:
            case Tool::RAL: t->updateFlags(); break;
            case Tool::Density: {
                // The patch before the next one, so that the next one stays.
                const Integer next = t->nextD_sample(), test = t->D_test();
                Integer k = -1;
                if (next == 0 && (test == 0 || test == 4)) k = 0;
                if (next == 0 && (test == 1 || test == 3)) k = 1;
                if (next == 0 && test == 2) k = 2;
                if (next == 1 && test >= 1 && test <= 3) k = 0;
                if (next == 2 && test == 2) k = 1;
                if (k >= 0) t->updateFlags(k, false);
                break;
            }
            case Tool::RereRadod:
            case Tool::RereRadodNA: t->updateFlags(t->lastFC_side() == 0 ? 0 : 1, false); break;
            case Tool::Graph:
                t->BuildModeSelMenu();
                t->updateFlags(t->lastGraph_side() == 0 ? 0 : 1, false);
                break;
            case Tool::ISO:
                t->BuildModeSelMenu();
                t->updateFlags();
                break;
            case Tool::MI: t->updateFlags(t->lastMI_side() == 0 ? 0 : 1, false); break;
            case Tool::Whiteness: {
                const Integer last = t->lastWh_button();
                if (last >= 0 && last <= 2) t->updateFlags(last, false);
                break;
            }
            case Tool::None: break;
        }
    }
}

// ---- Shortcuts for the instrument functions ----

void refreshPanel() {
    if (auto* p = InstrumentPanel::current()) p->updatePeripheralGUI();
}

void requestReconnect() {
    if (auto* p = InstrumentPanel::current()) p->selectRow(p->rowCount() - 1);
}

void setTimerTools(int mode) {
    if (auto* p = InstrumentPanel::current()) p->setTimerTools(mode);
}

}  // namespace Instruments

namespace GlobalVariables {

void InstrumentNotConnected() {
    InstrumentNameInternal.clear();
    Instruments::refreshPanel();
    Feedback::beep();
    const int answer = Messages::ask(Messages::Icon::Caution,
        "The instrument is probably not connected! Please check.",
        "If the instrument is connected, disconnect and reconnect the instrument, then click on the 'Try to connect' "
        "button.",
        {"OK", "Try to connect"}, 0, -1, "Velquor");
    if (answer == 1) Instruments::requestReconnect();
}

}  // namespace GlobalVariables

// Measuring into S1 or S2 and calibrating, on the shared measuring sequence
// with the Graph tool's own set-up tables (modes, conditions, polariser, the
// flash reading of the i1Pro family), clearing a side, the Option-key watch
// that turns the measure buttons into "Clear", and the reading itself.
#include <QPushButton>

#include "app/desktop.h"
#include "app/measuring_sequence.h"
#include "instruments/poll_pause.h"
#include "instruments/drivers.h"
#include "platform/message_service.h"
#include "platform/vendor/binder.h"
#include "state/GlobalVariables.h"
#include "tools/graph/graph_window.h"

namespace {

namespace GV = GlobalVariables;

// What the instrument is set up with for the next reading.
struct SetUp {
    std::string mode, condition, illuminant;
    bool polariser = false;
};

// The set-up of the mode menu's text and the selected condition button.
SetUp setUpFor(Measuring::Family f, const QString& modeText, const ControlArray<RadioButton>& cond) {
    SetUp s{"", "N.A.", "", false};
    if (modeText == QLatin1String("Emission")) return {"EmissionSpot", "Emissive", "Emission", false};
    if (modeText == QLatin1String("Ambient")) return {"AmbientLightSpot", "Emissive", "Emission", false};
    if (modeText == QLatin1String("Flash")) return {"AmbientLightScan", "Emissive", "Emission", false};
    if (modeText != QLatin1String("Reflectance")) return s;
    s.illuminant = "D50";
    if (f == Measuring::Family::I1Pro3) {
        s.mode = "ReflectanceSpot";
        for (int i = 0; i < 3; ++i)
            if (cond[i]->Value()) s.condition = "M" + std::to_string(i);
        if (cond[3]->Value()) s = {"ReflectanceM3Spot", "M3", "D50", true};
        return s;
    }
    const bool pro2 = GV::InstrumentNameInternal == "i1Pro2" || GV::InstrumentNameInternal == "i1Pro2NoAmb";
    if (cond[0]->Value()) s = {pro2 ? "DualReflectanceSpot" : "ReflectanceSpot", "M0", "D50", false};
    if (cond[1]->Value()) s = {"DualReflectanceSpot", "M1", "D50", false};
    if (cond[2]->Value()) s = {GV::Instrument_UVfilter == "1" ? "ReflectanceSpot" : "DualReflectanceSpot", "M2", "D50", false};
    return s;
}

GV::Integer measureModeOf(const std::string& mode) {
    if (mode == "EmissionSpot") return 0;
    if (mode == "AmbientLightSpot") return 1;
    if (mode == "AmbientLightScan") return 3;
    return 2;
}

std::string promptOf(const std::string& mode) {
    if (mode == "AmbientLightSpot") return "Now position the instrument towards the AMBIENT LIGHT. Click OK when ready.";
    if (mode == "AmbientLightScan")
        return "First close this message box, then position the instrument towards the FLASH source. Press and hold "
               "the i1Pro key when ready.";
    return "Now place the instrument on the SAMPLE. Click OK when ready.";
}

// The i1Pro 3's trigger failures, named for the i1Pro 3 Plus.
std::string pro3TriggerText(int code) {
    const std::string first = "Cannot trigger the i1Pro 3 Plus (Error code: " + std::to_string(code) + ").";
    switch (code) {
        case 21: return first + "\nThe STANDARD HEAD is either NOT INSTALLED or NOT LOCKED; please check.";
        case 22: return first + "\nThe POLARIZER HEAD is either NOT INSTALLED or NOT LOCKED; please check.";
        case 23: return first + "\nThe AMBIENT HEAD is either NOT INSTALLED or NOT LOCKED; please check.";
        case 52:
            return first + "\nUSB communication error: Try to disconnect and reconnect the instrument. Also check the "
                           "cable, the connections, or try another port/hub.";
        case 53: return first + "\nUSB power problem: Check the cable, the connections, or try another port/hub.";
        default: return first;
    }
}

// Sets the instrument up for the window's mode and condition; on a refusal
// shows the driver's message with what is cancelled and returns false.
bool setUpInstrument(Measuring::Family f, const SetUp& s, const char* cancelled) {
    std::string msg;
    if (!Measuring::setUp(f, s.mode, s.condition, s.illuminant, "TwoDegree", msg)) {
        Messages::show(msg + "\n" + cancelled + "\nCheck the instrument connection with the 'Info' button.");
        return false;
    }
    GV::i1_measureMode = measureModeOf(s.mode);
    return true;
}

bool calibrateFor(Measuring::Family f, const SetUp& s) {
    const bool ok = f == Measuring::Family::I1Pro3 ? GV::i1Pro3_Cal(s.polariser) : GV::i1Pro2_Cal(true);
    if (ok) GV::InstrumentCalRequired = false;
    return ok;
}

}  // namespace

bool Graph::hasSample(int side) const { return !data.kind[side].empty(); }

void Graph::GraphGetData_Action(int side) {
    if (GraphGetData[side]->text() == QLatin1String("Clear")) return clearSide(side);
    if (!Measuring::instrumentConnected()) return GV::InstrumentNotConnected();
    PollPause poll;
    try {
        const Measuring::Family f = Measuring::family();
        if (f == Measuring::Family::None) return;
        const SetUp s = setUpFor(f, Graph_modeSel->Text(), MeasCondButton);
        if (!setUpInstrument(f, s, "The measurement is cancelled!")) return;
        if (Measuring::calibrationDue(f)) {
            if (!calibrateFor(f, s)) return;
            Messages::show(promptOf(s.mode));
            if (s.mode == "AmbientLightScan") return;  // the flash is read at the next press
        }
        GraphStatus[side]->setFill(QColor::fromRgb(0xFF0000));
        GraphStatus[side]->repaint();
        if (f == Measuring::Family::I1Pro2 && s.mode == "AmbientLightScan") Desktop::beep();
        const int code = Measuring::trigger(f);
        if (code == Measuring::kInstrumentGone) {
            poll.leaveOff();
            return GV::InstrumentNotConnected();
        }
        if (code != 0) {
            if (f == Measuring::Family::I1Pro3) {
                Desktop::beep();
                Messages::show(pro3TriggerText(code));
            } else {
                Messages::show(Measuring::triggerFailureText(f, code));
            }
            return;
        }
        std::array<double, 36> reading{};
        const int read = Measuring::readSpectrum(f, reading);
        if (read != 0) {
            if (f == Measuring::Family::I1Pro2 && s.mode == "AmbientLightScan" && read == 14)
                Messages::show("A flash was not detected!");
            else
                Messages::show(Measuring::readFailureText(read));
            return;
        }
        GV::spectrumVector = reading;
        GRAPH_input(side);
    } catch (const Vendor::BindError& e) {
        // A library or function that cannot be bound: its message; the poll restarts.
        Messages::show(e.brief());
    }
}

void Graph::Calibrate_Action() {
    if (!Measuring::instrumentConnected()) return GV::InstrumentNotConnected();
    PollPause poll;
    try {
        const Measuring::Family f = Measuring::family();
        if (f == Measuring::Family::None) return;
        const SetUp s = setUpFor(f, Graph_modeSel->Text(), MeasCondButton);
        if (setUpInstrument(f, s, "Calibration cannot proceed!")) calibrateFor(f, s);
    } catch (const Vendor::BindError& e) {
        Messages::show(e.brief());
    }
}

void Graph::clearSide(int side) {
    setKind(side, {});
    GraphSampleName[side]->setText(QStringLiteral("sample%1").arg(side + 1));
    GraphData[2 * side]->setText(QString());
    GraphData[2 * side + 1]->setText(QString());
    GraphScale[2 * side]->setValue(true);
    GraphText[4 + side]->clear();
    GraphPatchColor[side] = 0xDADADA;
    Graph_clip[side].clear();
    GraphData[4]->setText(QString());
    GraphStatus[side]->setFill(QColor::fromRgb(0xFF0000));
    GraphStatus[side]->repaint();
    setMathOptions();
    spectrumMath();
    spectrumDraw(0);
    PatchCanvas->update();
}

void Graph::Graph_Timer_Action() {
    const QString get = QStringLiteral("Get Sample"), clear = QStringLiteral("Clear");
    if (StopGraphTimer) {
        Graph_Timer->stop();
        for (int s = 0; s < 2; ++s)
            if (GraphGetData[s]->text() == clear) GraphGetData[s]->setText(get);
        StopGraphTimer = false;
        return;
    }
    const bool option = optionKeyDown && optionKeyDown();
    for (int s = 0; s < 2; ++s) {
        if (option) {
            if (hasSample(s) && GraphGetData[s]->text() != clear) GraphGetData[s]->setText(clear);
        } else if (GraphGetData[s]->text() != get) {
            GraphGetData[s]->setText(get);
        }
    }
}

void Graph::setKind(int side, const std::string& kind) {
    data.kind[side] = kind;
    GraphText[side]->setText(QString::fromStdString(GraphModel::sideTitle(data, side)));
}

GraphModel::ReadingSetup Graph::readingSetup(Integer mode) const {
    GraphModel::ReadingSetup s;
    s.mode = mode;
    for (int i = 0; i < 4; ++i)
        if (MeasCondButton[i]->Value()) s.condition = "M" + std::to_string(i);
    s.observer = observer();
    s.illuminant = Graph_illSel->Text().toStdString();
    s.space = GraphList->Text().toStdString();
    s.width = spCan->width();
    s.height = spCan->height();
    return s;
}

void Graph::GRAPH_input(Integer side) {
    const int s = static_cast<int>(side);
    GraphModel::ReadingSetup setup = readingSetup(GV::i1_measureMode);
    setup.absolute = GraphScale[2 * s]->Value();
    const GraphModel::ReadingTexts t = GraphModel::inputSample(data, s, setup, GV::i1_EmissionK2, GV::i1_EmissionK10);
    GraphText[6 + s]->setText(QString::fromStdString(t.unit));
    GraphPatch[s + 2]->move(GraphPatch[s + 2]->x(), 125 - GraphPatch[s + 2]->parentWidget()->y());
    GraphText[4 + s]->setText(QString::fromStdString(t.summary));
    GraphData[2 * s]->setText(QString::fromStdString(t.lab));
    GraphData[2 * s + 1]->setText(QString::fromStdString(t.space));
    setKind(s, t.modeText);
    GraphStatus[s]->setFill(QColor::fromRgb(0x00FF00));
    GraphStatus[s]->repaint();
    const std::string name =
        GraphModel::nameWithCondition(GraphSampleName[s]->Text().toStdString(), setup.mode, setup.condition);
    GraphSampleName[s]->setText(QString::fromStdString(name));
    updateFlags(side, false);
    const std::string word = t.modeText.find("Reflectance") != std::string::npos ? "Reflectance" : t.modeText;
    GRAPH_COMPcolor(s, word);
    GRAPH_DeltaE();
    setMathOptions();
    spectrumMath();
    spectrumDraw(0);
    Desktop::beep();
}

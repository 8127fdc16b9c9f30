// "Save to file..." of the Munsell window: the clock read once, the export
// text built from a snapshot of the measurement held (with the instrument
// that took it) and of the typed-input controls, and the save through the
// shared report save. The launcher's button poll is off meanwhile.
#include <QDateTime>

#include "app/file_types.h"
#include "app/report_save.h"
#include "app/widgets/copy_menu.h"
#include "instruments/poll_pause.h"
#include "state/version.h"
#include "tools/munsell/munsell_window.h"

namespace {

MunsellExport::Stamp stampNow() {
    const QDateTime t = QDateTime::currentDateTime();
    MunsellExport::Stamp s;
    s.version = std::string(Build::versionString);
    const ReportSave::Stamp when = ReportSave::stampOf(t);
    s.date = when.date;
    s.time = when.time;
    s.hour = t.time().hour();
    s.minute = t.time().minute();
    return s;
}

std::array<std::string, 3> textsOf(const ControlArray<TextField>& fields) {
    return {fields[0]->Text().toStdString(), fields[1]->Text().toStdString(), fields[2]->Text().toStdString()};
}

}  // namespace

MunsellExport::Measured Munsell::measuredSnapshot() const {
    MunsellExport::Measured m;
    m.measCond = Munsell_MeasCond;
    m.spectra = SPECTRUMin;
    m.lab = LABinMx;
    m.hvc = HVCoutMx;
    m.instrument = measuredInstrument;
    m.serial = measuredSerial;
    m.calibrationStandard = measuredCalStandard;
    return m;
}

MunsellExport::Typed Munsell::typedSnapshot() const {
    MunsellExport::Typed t;
    t.rgbSpace = RGBspaceList->Text().toStdString();
    t.illuminant = illuminSel->Text().toStdString();
    t.hueFamily = HueMenu->Text().toStdString();
    t.hvcIn = textsOf(HVCbox);
    t.rgbOut = textsOf(RGBout);
    t.labOut = textsOf(LabOut);
    t.rgbIn = textsOf(RGBbox);
    t.hvcFromRgb = textsOf(HVC1out);
    t.labIn = textsOf(LabBox);
    t.hvcFromLab = textsOf(HVC2out);
    return t;
}

void Munsell::Export_Action() {
    const PollPause pause;  // the poll runs again on every way out
    Munsell_export();
}

void Munsell::Munsell_export() {
    const MunsellExport::Stamp stamp = stampNow();
    const auto build = [this, stamp] {
        return MunsellExport::exportText(measuredSnapshot(), typedSnapshot(), stamp,
                                         CopyMenu::lineEnding().toStdString());
    };
    // Any file this export may not write, a new one in a folder that takes no
    // files included, is EM-34 here; a broken-off write stays EM-35.
    const auto notWriteable = [](const std::string&, const std::string& name) {
        return ReportSave::fileErrorText("34", name);
    };
    ReportSave::save(build, MunsellExport::defaultName(stamp), FileTypes::qtFilter(FileTypes::Text().displayName),
                     notWriteable);
}

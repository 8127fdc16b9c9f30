// The "Save to file..." button: the Graph data file through the shared
// report save (temporary file and rename, EM-34/35/36/39), built from a
// snapshot of the window taken before the save dialog opens.

#include "app/file_types.h"
#include "app/report_save.h"
#include "app/widgets/copy_menu.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"
#include "state/version.h"
#include "tools/graph/graph_window.h"

GraphExport::Snapshot Graph::exportSnapshot() const {
    namespace GV = GlobalVariables;
    GraphExport::Snapshot s;
    for (int i = 0; i < 2; ++i) {
        s.titles[i] = GraphModel::sideTitle(data, i);
        s.names[i] = GraphSampleName[i]->Text().toStdString();
    }
    s.mathChoice = mathChoice();
    s.referenceName = GraphData[5]->Text().toStdString();
    s.spaceRow = GraphList->ListIndex();
    s.twoDegrees = GraphObserver[0]->Value();
    s.illuminant = Graph_illSel->Text().toStdString();
    s.instrumentInternal = GV::InstrumentNameInternal;
    s.prefInstrument = GV::PrefInstrument;
    s.serialNumber = GV::Instrument_SN;
    s.uvFilter = GV::Instrument_UVfilter;
    s.emissionLumCal = GV::i1_EmissionLumCal2;
    s.emissionCCT = GV::EmissionCCT;
    s.version = std::string(Build::versionString);
    const ReportSave::Stamp now = ReportSave::now();
    s.date = now.date;
    s.time = now.time;
    s.phot = data.GraphPhot;
    s.cct = data.GraphCCT;
    s.cri = data.GraphCRI;
    s.criRef = data.GraphCRIref;
    s.space = data.GraphSpaceData;
    s.spectra = data.GraphSpectrum;
    return s;
}

void Graph::GRAPHexport() {
    const GraphExport::Snapshot snapshot = exportSnapshot();
    if (!GraphExport::hasData(snapshot)) {
        Messages::show("There is no data to export!\nPlease acquire at least one sample.");
        return;
    }
    const auto build = [&snapshot] { return GraphExport::build(snapshot, CopyMenu::lineEnding().toStdString()); };
    ReportSave::save(build, "Graph_Data", FileTypes::qtFilter(FileTypes::Text().displayName));
}

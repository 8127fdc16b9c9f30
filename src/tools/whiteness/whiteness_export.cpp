// "Save to file...": the Whiteness report built from a snapshot of the
// window and saved through the shared report save; the launcher's button
// poll is paused while it runs and set going again on every way out.
#include <algorithm>

#include "app/exception_text.h"
#include "app/file_types.h"
#include "instruments/poll_pause.h"
#include "app/report_save.h"
#include "instruments/text.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"
#include "state/version.h"
#include "tools/whiteness/whiteness_window.h"

void Whiteness::Export_Action() {
    PollPause pause;
    Errors::guarded("(Exception error) An Exception error occured while processing the data.", [this] { Wh_export(); });
}

void Whiteness::Wh_export() {
    std::array<bool, 6> enabled{};
    for (int i = 0; i < 6; ++i) enabled[static_cast<std::size_t>(i)] = WhShowBox[i]->isEnabledTo(this);
    if (const auto refusal = WhitenessReport::refusal(enabled)) {
        Messages::show(*refusal);
        return;
    }
    ReportSave::save([this] { return WhitenessReport::build(reportSnapshot(), Instruments::EOL); }, "Whiteness_Report",
                     FileTypes::qtFilter(FileTypes::Text().displayName));
}

WhitenessReport::Snapshot Whiteness::reportSnapshot() const {
    namespace GV = GlobalVariables;
    WhitenessReport::Snapshot s;
    s.paperHeld = inputPresent;
    s.backingHeld = {backingPresent[0], backingPresent[1]};
    for (int i = 0; i < 6; ++i) s.curveEnabled[static_cast<std::size_t>(i)] = WhShowBox[i]->isEnabledTo(this);
    s.m2Filter = WhFilterButton[1]->Value();
    s.filterName = GV::Wh_filterName;
    s.CIE = results.CIE;
    s.tint = results.tint;
    s.message = results.message;
    s.brightness = results.brightness;
    s.opacity = results.opacity;
    s.xyY65 = Wh_xyY_2D65;
    s.lab65 = Wh_Lab_2D65;
    s.xyY50 = Wh_xyY_2D50;
    s.lab50 = Wh_Lab_2D50;
    s.whiteBacking = Wh_WhBacking;
    s.whiteBackingR = Wh_WhBackingR;
    s.blackDensity = Wh_BkBackingDens;
    s.spectra = WhSpectrum;
    s.origin = fileOrigin();
    return s;
}

WhitenessReport::Origin Whiteness::fileOrigin() const {
    namespace GV = GlobalVariables;
    const ReportSave::Stamp now = ReportSave::now();
    return {{GV::InstrumentNameInternal, GV::PrefInstrument, GV::Instrument_SN, GV::Instrument_UVfilter},
            std::string(Build::versionString),
            now.date,
            now.time};
}

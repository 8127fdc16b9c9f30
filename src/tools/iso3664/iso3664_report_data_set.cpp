#include "tools/iso3664/iso3664_report_data_set.h"

#include <utility>

#include "app/report_save.h"
#include "instruments/instrument_display_name.h"
#include "state/GlobalVariables.h"
#include "state/version.h"

namespace GV = GlobalVariables;

namespace {

std::function<QDateTime()>& clockHook() {
    static std::function<QDateTime()> hook;
    return hook;
}

// "NoAmb" (no ambient adapter) names the same instrument.
std::string baseName(const std::string& name) {
    const std::string suffix = "NoAmb";
    if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        return name.substr(0, name.size() - suffix.size());
    return name;
}

}  // namespace

void ISOdataSet::setClock(std::function<QDateTime()> clock) { clockHook() = std::move(clock); }

std::string ISOdataSet::dateLine(const QDateTime& when) {
    const ReportSave::Stamp stamp = ReportSave::stampOf(when);
    return "Date / Time: " + stamp.date + " / " + stamp.time;
}

std::string ISOdataSet::instrumentLine(const std::string& internalName, const std::string& serial,
                                       const std::string& uvFilter, const std::string& chosen) {
    const std::string base = baseName(internalName);
    const std::string head = "Measuring instrument: " + Instruments::displayName(internalName, chosen) + " (S/N: " + serial;
    if (base == "i1Pro3(SA)" || base == "i1Pro3(LA)") return head + ")";
    std::string filter;
    if (base == "i1Pro" || base == "i1Pro2") filter = uvFilter == "1" ? "UVcut" : uvFilter == "0" ? "no" : "";
    return head + ", Filter: " + filter + ")";
}

Reports::Variant ISOdataSet::Field(const std::string& name) {
    static const std::pair<const char*, std::pair<const char*, const std::string*>> forms[] = {
        {"FormCustLoc", {"Customer / Location: ", &GV::PrefISO_RptCustLoc}},
        {"FormCustomer", {"Customer: ", &GV::PrefISO_RptCustomer}},
        {"FormGraphCard", {"Graphics card: ", &GV::PrefISO_RptGraphCard}},
        {"FormLampDesc", {"Lamp(s): ", &GV::PrefISO_RptLampDesc}},
        {"FormLampUse", {"Lamps usage (hours): ", &GV::PrefISO_RptLampUse}},
        {"FormLocation", {"Test location: ", &GV::PrefISO_RptLocation}},
        {"FormLightbooth", {"Lightbooth: ", &GV::PrefISO_RptLightbooth}},
        {"FormMonitor", {"Monitor: ", &GV::PrefISO_RptMonitor}},
        {"FormOS", {"OS / Version: ", &GV::PrefISO_RptOS}},
        {"FormProfile", {"ICC profile: ", &GV::PrefISO_RptProfile}},
        {"FormResolution", {"Res. / Color Depth: ", &GV::PrefISO_RptResolution}},
        {"FormUserName", {"Test performed by: ", &GV::PrefISO_RptUserName}},
        {"FormWhitePoint", {"Nominal White Point: ", &GV::PrefISO_RptNomWP}},
    };
    for (const auto& [key, form] : forms)
        if (name == key) return std::string(form.first) + *form.second;
    if (name == "FormDate") {
        // One reading of the clock, so the date and the time always belong together.
        const QDateTime now = clockHook() ? clockHook()() : QDateTime::currentDateTime();
        return dateLine(now);
    }
    if (name == "FormInstrument")
        return instrumentLine(GV::InstrumentNameInternal, GV::Instrument_SN, GV::Instrument_UVfilter, GV::PrefInstrument);
    if (name == "VersionInfo") return "Orvanel Velquor Version " + std::string(Build::versionString);
    return std::nullopt;
}

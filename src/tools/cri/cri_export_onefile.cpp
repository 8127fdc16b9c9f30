#include "tools/cri/cri_export_onefile.h"

#include "tools/cri/cri_export_blocks.h"
#include "tools/cri/cri_export_reference.h"
#include "tools/cri/cri_export_text.h"
#include "tools/cri/cri_export_tm30.h"

namespace CRIExport {

namespace {

// Table places: 0 test source, 1-3 references, 4-6 CIE 13.3, CQS, CRI2012,
// 7-12 TM-30-15, 13-18 TM-30-20, 19 GAI, 20 MCRI.
constexpr std::size_t kTest = 0, kRef = 1, kCie = 4, kCqs = 5, kCri2012 = 6, kTM15 = 7, kTM20 = 13, kGai = 19,
                      kMcri = 20;
constexpr Reference kReferences[] = {Reference::CIE, Reference::TM15, Reference::TM20};

void appendBlock(std::string& text, const std::string& header, const std::string& data) {
    text += "\n" + header + "\n" + data + "\n";
}

}  // namespace

char exportDecimal(const std::string& preference, char system) {
    if (sameText(preference, "Period")) return '.';
    if (sameText(preference, "Comma")) return ',';
    return system;
}

OneFileBuilder::OneFileBuilder(OneFileFields fields, int tm30Version, char decimal)
    : f_(std::move(fields)), version_(tm30Version), decimal_(decimal) {}

void OneFileBuilder::add(const std::string& name, const CRIProcessing::ProcessedRow& row,
                         const CRIGrading::DesignIntent& levels) {
    const auto put = [&](std::size_t k, const std::string& line) { data_[k] += line + "\n"; };
    if (f_.testSource) put(kTest, testSourceLine(f_, id_, TestSourceRow::of(row, name), decimal_));
    for (std::size_t i = 0; i < 3; ++i)
        if (referencePresent(f_, version_, kReferences[i]))
            put(kRef + i, referenceLine(f_, kReferences[i], id_, name, row, decimal_));
    if (f_.cie13) put(kCie, blockLine(cie13Block(), f_, id_, name, row, decimal_));
    if (f_.cqs) put(kCqs, blockLine(cqsBlock(), f_, id_, name, row, decimal_));
    if (f_.cri2012) put(kCri2012, blockLine(cri2012Block(), f_, id_, name, row, decimal_));
    for (const auto& [edition, base] : {std::pair{TM30Edition::TM15, kTM15}, {TM30Edition::TM20, kTM20}}) {
        if (!tm30Group(f_, version_, edition)) continue;
        const auto lines = tm30Lines(f_, edition, id_, name, edition == TM30Edition::TM15 ? row.TM3015 : row.TM3018,
                                     levels, decimal_);
        for (std::size_t t = 0; t < 6; ++t)
            if (!lines[t].empty()) put(base + t, lines[t]);
    }
    if (f_.gai) put(kGai, blockLine(gaiBlock(), f_, id_, name, row, decimal_));
    if (f_.mcri) put(kMcri, blockLine(mcriBlock(), f_, id_, name, row, decimal_));
    ++id_;
}

std::string OneFileBuilder::text(const std::string& start) const {
    std::string text = start;
    if (f_.testSource) {
        std::string header = testSourceHeader(f_).text, data = data_[kTest];
        if (f_.cgats) {
            header += "NUMBER_OF_SETS\t" + std::to_string(rows()) + "\nBEGIN_DATA";
            data += "END_DATA\n";
        }
        appendBlock(text, header, data);
    }
    for (std::size_t i = 0; i < 3; ++i)
        if (referencePresent(f_, version_, kReferences[i]))
            appendBlock(text, referenceHeader(f_, kReferences[i]), data_[kRef + i]);
    if (f_.cie13) appendBlock(text, blockHeader(cie13Block(), f_), data_[kCie]);
    if (f_.cqs) appendBlock(text, blockHeader(cqsBlock(), f_), data_[kCqs]);
    if (f_.cri2012) appendBlock(text, blockHeader(cri2012Block(), f_), data_[kCri2012]);
    for (const auto& [edition, base] : {std::pair{TM30Edition::TM15, kTM15}, {TM30Edition::TM20, kTM20}}) {
        if (!tm30Group(f_, version_, edition)) continue;
        text += "\n" + tm30Title(f_, edition);
        const auto headers = tm30Headers(f_, edition);
        for (std::size_t t = 0; t < 6; ++t)
            if (!headers[t].empty()) appendBlock(text, headers[t], data_[base + t]);
    }
    if (f_.gai) appendBlock(text, blockHeader(gaiBlock(), f_), data_[kGai]);
    if (f_.mcri) appendBlock(text, blockHeader(mcriBlock(), f_), data_[kMcri]);
    return text;
}

std::string suggestedReportName(const std::string& isoDate, int hour, int minute) {
    return "CRI_Report_" + isoDate + "_" + std::to_string(hour) + "h" + (minute < 10 ? "0" : "") + std::to_string(minute);
}

std::string txtTarget(const std::string& path) {
    if (path.size() >= 4 && sameText(path.substr(path.size() - 4), ".txt")) return path;
    return path + ".txt";
}

}  // namespace CRIExport

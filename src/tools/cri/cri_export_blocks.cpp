#include "tools/cri/cri_export_blocks.h"

#include "platform/number_format.h"
#include "tools/cri/cri_export_text.h"

namespace CRIExport {

namespace {

using Row = CRIProcessing::ProcessedRow;

std::vector<std::string> numbered(const std::string& before, int count, const std::string& after = {}) {
    std::vector<std::string> out;
    for (int n = 1; n <= count; ++n) out.push_back(before + std::to_string(n) + after);
    return out;
}

// Six columns per sample: reference then test, three coordinates each.
std::vector<std::string> coordinateColumns(const std::function<std::string(int)>& sample, int count, const char* first) {
    std::vector<std::string> out;
    for (int n = 1; n <= count; ++n)
        for (const char* set : {"Ref", "Test"})
            for (const std::string& c : {std::string(first), std::string("a"), std::string("b")})
                out.push_back(sample(n) + "_" + c + "_" + set);
    return out;
}

template <class Table>
std::vector<double> coordinates(const Table& t, int count) {
    std::vector<double> out;
    for (int s = 0; s < count; ++s)
        for (int set = 0; set < 2; ++set)
            for (int c = 0; c < 3; ++c) out.push_back(t[set][c][static_cast<std::size_t>(s)]);
    return out;
}

template <class Array>
std::vector<double> range(const Array& a, int first, int count) {
    return std::vector<double>(a.begin() + first, a.begin() + first + count);
}

std::string tcs(int n) { return (n < 10 ? "TCS0" : "TCS") + std::to_string(n); }

}  // namespace

const MetricBlock& cie13Block() {
    static const MetricBlock block{
        "CRI DATA",
        {{kCRIBase + 0, {"Ra"}, [](const Row& r) { return std::vector<double>{r.CRI_Ri[14]}; }, "-#.0"},
         {kCRIBase + 1, numbered("R", 14), [](const Row& r) { return range(r.CRI_Ri, 0, 14); }, "-#.0"},
         {kCRIBase + 2, {"R9"}, [](const Row& r) { return std::vector<double>{r.CRI_Ri[8]}; }, "-#.0"},
         {kCRIBase + 3, {"R(9-14)"}, [](const Row& r) { return std::vector<double>{r.CRI_R9R14}; }, "-#.0"},
         {kCRIBase + 4, {"R(1-14)"}, [](const Row& r) { return std::vector<double>{r.CRI_R1R14}; }, "-#.0"},
         {kCRIBase + 5, coordinateColumns(tcs, 14, "L"), [](const Row& r) { return coordinates(r.CRI_Lab, 14); }, "-#.000"},
         {kCRIBase + 6, [] {
              std::vector<std::string> c;
              for (int n = 1; n <= 14; ++n) c.push_back(tcs(n) + "_dE");
              return c;
          }(),
          [](const Row& r) { return range(r.CRI_DeltaE, 0, 14); }, "-#.0"}}};
    return block;
}

const MetricBlock& cqsBlock() {
    const auto vs = [](int n) { return "VS" + std::to_string(n); };
    static const MetricBlock block{
        "CQS DATA",
        {{kCQSBase + 0, {"Qa"}, [](const Row& r) { return std::vector<double>{r.CQS_Qi[15]}; }, "-#.0"},
         {kCQSBase + 1, numbered("Q", 15), [](const Row& r) { return range(r.CQS_Qi, 0, 15); }, "-#.0"},
         {kCQSBase + 2, {"Qf"}, [](const Row& r) { return std::vector<double>{r.CQS_Qi[16]}; }, "-#.0"},
         {kCQSBase + 3, {"Qg"}, [](const Row& r) { return std::vector<double>{r.CQS_Qi[17]}; }, "-#.0"},
         {kCQSBase + 4, coordinateColumns(vs, 15, "L"), [](const Row& r) { return coordinates(r.CQS_Lab, 15); }, "-#.000"},
         {kCQSBase + 5, numbered("VS", 15, "_dE"), [](const Row& r) { return range(r.CQS_DeltaE, 0, 15); }, "-#.0"}}};
    return block;
}

const MetricBlock& cri2012Block() {
    const auto hl = [](int n) { return "HL" + std::to_string(n); };
    static const MetricBlock block{
        "CRI2012 DATA",
        {{kCRI2012Base + 0, {"Ra_2012"}, [](const Row& r) { return std::vector<double>{r.CRI2012_Ri[17]}; }, "-#.0"},
         {kCRI2012Base + 1, numbered("R", 17, "_2012"), [](const Row& r) { return range(r.CRI2012_Ri, 0, 17); }, "-#.0"},
         {kCRI2012Base + 2, coordinateColumns(hl, 17, "J"), [](const Row& r) { return coordinates(r.CRI2012_JabM, 17); },
          "-#.000"},
         {kCRI2012Base + 3, numbered("HL", 17, "_dE"), [](const Row& r) { return range(r.CRI2012_DeltaE, 0, 17); },
          "-#.0"}}};
    return block;
}

const MetricBlock& gaiBlock() {
    static const MetricBlock block{
        "GAI DATA",
        {{kGAIBase + 0, {"GAI"}, [](const Row& r) { return std::vector<double>{r.GAI}; }, "-#.0"},
         {kGAIBase + 1, {"GAI_and_Ra"}, [](const Row& r) { return std::vector<double>{r.GAI_Ra}; }, "-#.0"}}};
    return block;
}

const MetricBlock& mcriBlock() {
    static const MetricBlock block{
        "MCRI DATA",
        {{kMCRIBase + 0, {"Rm"}, [](const Row& r) { return std::vector<double>{r.MCRI_Rm}; }, "-#.0"},
         {kMCRIBase + 1, {"Sa"}, [](const Row& r) { return std::vector<double>{r.MCRI_Si[10]}; }, "-#.000"},
         {kMCRIBase + 2,
          [] {
              const char* names[] = {"Apple",           "Banana",      "Orange",         "Lavender",
                                     "Smurf",           "Strawberry_yoghurt", "Sliced_cucumber", "Cauliflower",
                                     "Caucasian_skin",  "N4_Munsell_gray"};
              std::vector<std::string> c;
              for (int n = 1; n <= 10; ++n) c.push_back("S" + std::to_string(n) + "_" + names[n - 1]);
              return c;
          }(),
          [](const Row& r) { return range(r.MCRI_Si, 0, 10); }, "-#.000"}}};
    return block;
}

std::string blockHeader(const MetricBlock& block, const OneFileFields& f) {
    std::string text = f.prefix + block.title + "\n" + f.prefix + "ID\tName";
    for (const FieldGroup& g : block.groups)
        if (f.field[static_cast<std::size_t>(g.flag)])
            for (const std::string& c : g.columns) text += "\t" + c;
    return text;
}

std::string blockLine(const MetricBlock& block, const OneFileFields& f, int id, const std::string& name,
                      const CRIProcessing::ProcessedRow& row, char decimal) {
    std::string line = f.prefix + std::to_string(id) + "\t" + fieldName(name, f.cgats);
    for (const FieldGroup& g : block.groups)
        if (f.field[static_cast<std::size_t>(g.flag)])
            for (const double v : g.values(row)) line += "\t" + Text::formatMask(v, g.mask, decimal);
    return line;
}

}  // namespace CRIExport

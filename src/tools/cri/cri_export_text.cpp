#include "tools/cri/cri_export_text.h"

#include "colour/smoothing.h"
#include "colour/xyz_conversions.h"
#include "io/cgats_writer.h"
#include "platform/number_format.h"
#include "state/GlobalVariables.h"

namespace CRIExport {

namespace {

constexpr char kEol = '\n';

}  // namespace

void cgatsHeaderKeywords(Cgats::Writer& w, const std::string& version, const std::string& date,
                         const std::string& time) {
    w.formatLine();
    w.keyword("ORIGINATOR", "Orvanel Velquor, version " + version);
    w.line("CREATED\t" + Cgats::quoted(date) + "  # Time: " + time);
    w.keyword("MEASUREMENT_SOURCE", "Illumination=Emission");
    w.keyword("ILLUMINATION_NAME", "Emission");
    w.keyword("OBSERVER_ANGLE", "N.A.");
    w.keyword("WEIGHTING_FUNCTION", "ILLUMINANT, Emission");
    w.keyword("WEIGHTING_FUNCTION", "OBSERVER, N.A. degree");
    w.keyword("KEYWORD", "SAMPLE_ID");
    w.keyword("KEYWORD", "SAMPLE_NAME");
}

std::string oneFileHeader(bool cgats, const std::string& version, const std::string& date, const std::string& time) {
    if (cgats) {
        // The writer declares ILLUMINATION_NAME and OBSERVER_ANGLE before their lines.
        Cgats::Writer w(std::string(1, kEol));
        cgatsHeaderKeywords(w, version, date, time);
        return w.text();
    }
    std::string h;
    const auto line = [&](const std::string& s) { h += s + kEol; };
    line("CRI Report");
    line("");
    line("Orvanel Velquor Version: \t" + version);
    line("Date: \t" + date);
    line("Time: \t" + time);
    line("");
    return h;
}

TestSourceRow TestSourceRow::of(const CRIProcessing::ProcessedRow& row, const std::string& name) {
    TestSourceRow t;
    t.name = name;
    t.spectrum = row.TEST_spectrum5nm;
    t.cct = row.TEST_CCT;
    t.duv = row.TEST_Duv;
    t.brightness = row.TEST_Brightness;
    t.ler = row.TEST_LER;
    t.X = row.CRI_XYZdisplay[1][0][14];
    t.Y = row.CRI_XYZdisplay[1][1][14];
    t.Z = row.CRI_XYZdisplay[1][2][14];
    return t;
}

std::string fieldName(const std::string& name, bool cgats) {
    if (cgats) return Cgats::quoted(Cgats::underscoredName(name));
    std::string out = name;
    for (char& c : out)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return out;
}

BlockHeader testSourceHeader(const OneFileFields& f) {
    BlockHeader b;
    std::string columns = f.cgats ? "SAMPLE_ID\tSAMPLE_NAME" : "ID\tName";
    b.fieldCount = 2;
    if (f.field[0]) {
        for (int nm = f.spectral.firstNm; nm <= f.spectral.lastNm; nm += 5 * f.spectral.step)
            columns += "\tnm" + std::to_string(nm);
        b.fieldCount += f.spectral.count();
    }
    if (f.field[1]) {
        columns += f.cgats ? "\tCCT\tXYY_X\tXYY_Y\tXYY_CAPY\tXYZ_X\tXYZ_Y\tXYZ_Z\tLUVP_U\tLUVP_V"
                           : "\tCCT\tx_Test\ty_Test\tY_Lux\tX_Test\tY_Test\tZ_Test\tuP_Test\tvP_Test";
        b.fieldCount += 9;
    }
    for (const auto& [flag, name] : {std::pair{2, "Duv"}, {3, "Brightness"}, {4, "LER"}})
        if (f.field[static_cast<std::size_t>(flag)]) {
            columns += std::string("\t") + name;
            ++b.fieldCount;
        }
    if (f.cgats)
        b.text = f.prefix + "TEST SOURCE DATA" + kEol + "NUMBER_OF_FIELDS\t" + std::to_string(b.fieldCount) + kEol +
                 "BEGIN_DATA_FORMAT" + kEol + columns + kEol + "END_DATA_FORMAT" + kEol;
    else
        b.text = f.prefix + "TEST SOURCE DATA" + kEol + columns;
    return b;
}

std::string testSourceLine(const OneFileFields& f, int id, const TestSourceRow& row, char decimal) {
    const auto n = [&](double v, const char* mask) { return "\t" + Text::formatMask(v, mask, decimal); };
    std::string line = std::to_string(id) + "\t" + fieldName(row.name, f.cgats);
    if (f.field[0]) {
        CRIProcessing::Spectrum5nm s = row.spectrum;
        if (f.smooth10nm) GlobalVariables::TriangularSmooth(s, 2);
        for (int i = f.spectral.firstIndex; i <= f.spectral.lastIndex; i += f.spectral.step)
            line += n(s[static_cast<std::size_t>(i)], "-#.00000");
    }
    if (f.field[1]) {
        if (row.cct < 1000)
            line += "\tOOR-";
        else if (row.cct > 100000)
            line += "\tOOR+";
        else
            line += n(static_cast<double>(row.cct), "#");
        const double sum = row.X + row.Y + row.Z;
        line += n(row.X / sum, "-#.00000") + n(row.Y / sum, "-#.00000");
        line += n(row.brightness, "-#.000");
        line += n(row.X, "-#.000") + n(row.Y, "-#.000") + n(row.Z, "-#.000");
        GlobalVariables::XYZvector[0] = row.X;
        GlobalVariables::XYZvector[1] = row.Y;
        GlobalVariables::XYZvector[2] = row.Z;
        GlobalVariables::XYZ2LuvP("E", 2);
        line += n(GlobalVariables::LuvPvector[1], "-#.00000") + n(GlobalVariables::LuvPvector[2], "-#.00000");
    }
    if (f.field[2]) line += row.duv == 1000 ? std::string("\tOOR") : n(row.duv, "-#.0000");
    if (f.field[3]) line += n(row.brightness, "#.000");
    if (f.field[4]) line += n(row.ler, "-#.0");
    return line;
}

}  // namespace CRIExport

#include "io/cgats_writer.h"

#include <algorithm>
#include <array>

#include "platform/number_format.h"

namespace Cgats {

namespace {

// The keywords of the CGATS.17 file format itself, with the structural ones.
constexpr std::array<std::string_view, 28> kStandardKeywords = {
    "BEGIN_DATA",        "BEGIN_DATA_FORMAT",       "CHISQ_DOF",        "COLORANT",
    "COMPUTATIONAL_PARAMETER", "CREATED",           "DESCRIPTOR",       "DIFFUSE_GEOMETRY",
    "END_DATA",          "END_DATA_FORMAT",         "FILE_DESCRIPTOR",  "FILTER",
    "INSTRUMENTATION",   "KEYWORD",                 "MANUFACTURE",      "MANUFACTURER",
    "MATERIAL",          "MEASUREMENT_SOURCE",      "NUMBER_OF_FIELDS", "NUMBER_OF_SETS",
    "ORIGINATOR",        "POLARIZATION",            "PRINT_CONDITIONS", "PROD_DATE",
    "SAMPLE_BACKING",    "TABLE_DESCRIPTOR",        "TARGET_TYPE",      "WEIGHTING_FUNCTION"};

std::string_view trimmedName(std::string_view name) {
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
    return name;
}

}  // namespace

std::string quoted(std::string_view text, bool keepTabs) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (const char c : text) {
        if (c == '"')
            out += '\'';
        else if (c == '\r' || c == '\n' || (c == '\t' && !keepTabs))
            out += ' ';
        else
            out += c;
    }
    out += '"';
    return out;
}

bool standardKeyword(std::string_view name) {
    name = trimmedName(name);
    return std::find(kStandardKeywords.begin(), kStandardKeywords.end(), name) != kStandardKeywords.end();
}

std::string number(double value, int decimals, bool signedValue) {
    std::string mask = signedValue ? "-0" : "0";
    if (decimals > 0) mask += "." + std::string(static_cast<std::size_t>(decimals), '0');
    return Text::formatMask(value, mask, '.');
}

std::string underscoredName(std::string name) {
    for (char& c : name)
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') c = '_';
    return name;
}

std::string joinTabs(const std::vector<std::string>& fields) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) out += '\t';
        out += fields[i];
    }
    return out;
}

void Writer::line(std::string_view text) {
    text_ += text;
    text_ += eol_;
}

void Writer::keyword(std::string_view name, std::string_view value, bool quoted) {
    keywordLine(name, value, quoted ? Cgats::quoted(value) : std::string(value));
}

void Writer::keyword(std::string_view name, std::string_view value, TabsKeptTag) {
    keywordLine(name, value, Cgats::quoted(value, true));
}

void Writer::keywordLine(std::string_view name, std::string_view value, const std::string& written) {
    // Lines that only look like keywords ("# Serial: ", value) are comments.
    const bool comment = !name.empty() && name.front() == '#';
    if (trimmedName(name) == "KEYWORD")
        declared_.emplace_back(value);
    else if (!comment)
        declareIfNeeded(name);
    std::string l(name);
    l += '\t';
    l += written;
    line(l);
}

void Writer::declareIfNeeded(std::string_view name) {
    name = trimmedName(name);
    if (name.empty() || standardKeyword(name)) return;
    if (std::find(declared_.begin(), declared_.end(), name) != declared_.end()) return;
    keyword("KEYWORD", name);
}

void Writer::comment(std::string_view text) { line(text.empty() ? std::string("#") : "# " + std::string(text)); }

void Writer::declareKeywords(const std::vector<std::string>& names) {
    for (const std::string& n : names)
        if (std::find(declared_.begin(), declared_.end(), n) == declared_.end()) keyword("KEYWORD", n);
}

void Writer::dataFormat(const std::vector<std::string>& fields) {
    keyword("NUMBER_OF_FIELDS", std::to_string(fields.size()), false);
    line("BEGIN_DATA_FORMAT ");
    line(joinTabs(fields));
    line("END_DATA_FORMAT");
}

void Writer::numberOfSets(int count) { keyword("NUMBER_OF_SETS", std::to_string(count), false); }

void Writer::row(const std::vector<std::string>& fields) { line(joinTabs(fields)); }

}  // namespace Cgats

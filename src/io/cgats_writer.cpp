#include "io/cgats_writer.h"

#include "platform/number_format.h"

namespace Cgats {

std::string number(double value, int decimals, bool signedValue) {
    std::string mask = signedValue ? "-0" : "0";
    if (decimals > 0) mask += "." + std::string(static_cast<std::size_t>(decimals), '0');
    return Text::formatMask(value, mask, '.');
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
    std::string l(name);
    l += '\t';
    if (quoted) l += '"';
    l += value;
    if (quoted) l += '"';
    line(l);
}

void Writer::comment(std::string_view text) { line(text.empty() ? std::string("#") : "# " + std::string(text)); }

void Writer::declareKeywords(const std::vector<std::string>& names) {
    for (const std::string& n : names) keyword("KEYWORD", n);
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

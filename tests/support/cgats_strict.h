// A strict CGATS.17 parse for tests, stricter than the program's own import
// and independent of it: quoted strings balanced and standing alone, every
// header keyword standard or declared by an earlier KEYWORD line,
// NUMBER_OF_FIELDS and NUMBER_OF_SETS equal to the fields and rows that
// follow, and every data field either a quoted string or a number.
#pragma once
#include <algorithm>
#include <cstdlib>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace CgatsStrict {

struct Token {
    std::string text;  // the content of a quoted string, or the bare token
    bool quoted = false;
};

struct Table {
    std::vector<std::string> fields;
    std::vector<std::vector<Token>> rows;
    // The field of a row by its name; empty token when there is no such field.
    Token field(std::size_t row, const std::string& name) const {
        const auto at = std::find(fields.begin(), fields.end(), name);
        if (at == fields.end() || row >= rows.size()) return {};
        return rows[row][static_cast<std::size_t>(at - fields.begin())];
    }
};

struct Result {
    std::vector<Table> tables;
    std::vector<std::string> problems;  // empty for a file that passes
};

// The standard keywords of CGATS.17 and the structural ones.
inline const std::set<std::string>& standardKeywords() {
    static const std::set<std::string> k{
        "BEGIN_DATA",      "BEGIN_DATA_FORMAT", "CHISQ_DOF",  "COLORANT",           "COMPUTATIONAL_PARAMETER",
        "CREATED",         "DESCRIPTOR",        "DIFFUSE_GEOMETRY", "END_DATA",     "END_DATA_FORMAT",
        "FILE_DESCRIPTOR", "FILTER",            "INSTRUMENTATION",  "KEYWORD",      "MANUFACTURE",
        "MANUFACTURER",    "MATERIAL",          "MEASUREMENT_SOURCE", "NUMBER_OF_FIELDS", "NUMBER_OF_SETS",
        "ORIGINATOR",      "POLARIZATION",      "PRINT_CONDITIONS", "PROD_DATE",    "SAMPLE_BACKING",
        "TABLE_DESCRIPTOR", "TARGET_TYPE",      "WEIGHTING_FUNCTION"};
    return k;
}

inline bool isNumber(const std::string& t) {
    static const std::regex number(R"([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)");
    return std::regex_match(t, number);
}

// The tokens of one line up to a comment; false with a problem for a quote
// that does not close or a token that holds a quote.
inline bool tokenize(const std::string& line, std::vector<Token>& out, std::string& problem) {
    out.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t') {
            ++i;
            continue;
        }
        if (c == '#') return true;
        if (c == '"') {
            const std::size_t close = line.find('"', i + 1);
            if (close == std::string::npos) {
                problem = "unbalanced quote";
                return false;
            }
            if (close + 1 < line.size() && line[close + 1] != ' ' && line[close + 1] != '\t') {
                problem = "text right after a quoted string";
                return false;
            }
            out.push_back({line.substr(i + 1, close - i - 1), true});
            i = close + 1;
            continue;
        }
        std::size_t end = line.find_first_of(" \t", i);
        if (end == std::string::npos) end = line.size();
        const std::string bare = line.substr(i, end - i);
        if (bare.find('"') != std::string::npos) {
            problem = "quote inside a bare token";
            return false;
        }
        out.push_back({bare, false});
        i = end;
    }
    return true;
}

inline Result parse(const std::string& text) {
    Result r;
    std::vector<std::string> lines;
    for (std::size_t from = 0; from <= text.size();) {
        const std::size_t end = text.find('\n', from);
        std::string l = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
        if (end == std::string::npos) break;
        from = end + 1;
    }
    const auto fail = [&](std::size_t n, const std::string& what) {
        r.problems.push_back("line " + std::to_string(n + 1) + ": " + what + ": " + lines[n]);
    };
    if (lines.empty() || lines[0].rfind("CGATS", 0) != 0) r.problems.push_back("no CGATS format line");
    std::set<std::string> declared;
    const std::regex identifier("[A-Za-z_][A-Za-z0-9_]*");
    enum { Header, Format, Data } state = Header;
    long declaredFields = -1, declaredSets = -1;
    Table table;
    std::vector<Token> t;
    for (std::size_t n = 1; n < lines.size(); ++n) {
        std::string problem;
        if (!tokenize(lines[n], t, problem)) {
            fail(n, problem);
            continue;
        }
        if (t.empty()) continue;  // blank or comment
        const std::string& first = t[0].text;
        if (state == Format) {
            if (!t[0].quoted && first == "END_DATA_FORMAT") {
                if (declaredFields != static_cast<long>(table.fields.size()))
                    fail(n, "NUMBER_OF_FIELDS " + std::to_string(declaredFields) + " but " +
                                std::to_string(table.fields.size()) + " fields");
                state = Header;
                continue;
            }
            for (const Token& f : t) table.fields.push_back(f.text);
            continue;
        }
        if (state == Data) {
            if (!t[0].quoted && first == "END_DATA") {
                if (declaredSets != static_cast<long>(table.rows.size()))
                    fail(n, "NUMBER_OF_SETS " + std::to_string(declaredSets) + " but " +
                                std::to_string(table.rows.size()) + " rows");
                r.tables.push_back(table);
                table = Table{};
                declaredFields = declaredSets = -1;
                state = Header;
                continue;
            }
            if (t.size() != table.fields.size())
                fail(n, std::to_string(t.size()) + " fields in a row of " + std::to_string(table.fields.size()));
            for (const Token& f : t)
                if (!f.quoted && !isNumber(f.text)) fail(n, "bare field that is no number: " + f.text);
            table.rows.push_back(t);
            continue;
        }
        if (t[0].quoted || !std::regex_match(first, identifier)) {
            fail(n, "no keyword");
            continue;
        }
        if (!standardKeywords().count(first) && !declared.count(first)) fail(n, "undeclared keyword " + first);
        if (first == "BEGIN_DATA_FORMAT") {
            state = Format;
            continue;
        }
        if (first == "BEGIN_DATA") {
            if (table.fields.empty()) fail(n, "data without a format");
            state = Data;
            continue;
        }
        if (t.size() != 2) {
            fail(n, "a keyword takes one value");
            continue;
        }
        if (first == "KEYWORD") {
            if (!t[1].quoted) fail(n, "KEYWORD value not quoted");
            declared.insert(t[1].text);
        } else if (first == "NUMBER_OF_FIELDS" || first == "NUMBER_OF_SETS") {
            if (t[1].quoted || !isNumber(t[1].text)) {
                fail(n, "count not a number");
                continue;
            }
            (first == "NUMBER_OF_FIELDS" ? declaredFields : declaredSets) = std::atol(t[1].text.c_str());
        } else if (!t[1].quoted && !isNumber(t[1].text)) {
            fail(n, "bare keyword value that is no number");
        }
    }
    if (state != Header) r.problems.push_back("the file ends inside a block");
    if (r.tables.empty()) r.problems.push_back("no data table");
    return r;
}

}  // namespace CgatsStrict

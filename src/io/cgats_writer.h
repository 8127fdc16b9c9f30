// The CGATS.17 writer frame shared by the tools' data exports: a file text
// built line by line with one line end, keyword lines with quoted or bare
// values, comment lines, the keyword declarations, the data format and the
// data block with tab-separated fields. Numbers are written with "." as the
// decimal mark whatever the system, a 0 before the mark of values below 1
// and halves rounded away from zero, since CGATS readers expect that form.
// Every text value is written as one quoted string, and keywords that
// CGATS.17 does not define are declared with a KEYWORD line before their
// first use, so that strict CGATS readers take every file.
// The text is saved through the shared report save (app/report_save.h).
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Cgats {

// The number with a fixed count of decimals: "-0.50", "12.340", "100".
// signedValue false writes no minus sign (the magnitude).
std::string number(double value, int decimals, bool signedValue = true);

// A text as one CGATS quoted string: a double quote inside becomes "'", a
// line end (and a tab unless keepTabs) a blank, so the string stays one field
// on one line. A name with '#', blanks or any UTF-8 text is safe in it.
std::string quoted(std::string_view text, bool keepTabs = false);

// Whether CGATS.17 itself defines the keyword; any other must be declared.
bool standardKeyword(std::string_view name);

// Asks Writer::keyword for a quoted value whose tabs stay (items of a
// MEASUREMENT_SOURCE value that are tab-separated).
struct TabsKeptTag {};
inline constexpr TabsKeptTag TabsKept{};

class Writer {
public:
    explicit Writer(std::string lineEnd = "\n") : eol_(std::move(lineEnd)) {}

    // One whole line, as given.
    void line(std::string_view text);
    // "CGATS.17".
    void formatLine() { line("CGATS.17"); }
    // keyword, a tab and the value, as a quoted string when quoted. A
    // keyword CGATS.17 does not define is declared first, once per file.
    void keyword(std::string_view name, std::string_view value, bool quoted = true);
    void keyword(std::string_view name, std::string_view value, TabsKeptTag);
    // "#", or "# " followed by text.
    void comment(std::string_view text = {});
    // KEYWORD lines declaring each name (a name declared before is skipped).
    void declareKeywords(const std::vector<std::string>& names);
    // The KEYWORD line of name unless it is standard or declared already.
    void declareIfNeeded(std::string_view name);
    // NUMBER_OF_FIELDS, BEGIN_DATA_FORMAT with its trailing blank, the field
    // list on one line, END_DATA_FORMAT.
    void dataFormat(const std::vector<std::string>& fields);
    // NUMBER_OF_SETS and the count.
    void numberOfSets(int count);
    void beginData() { line("BEGIN_DATA"); }
    // One data row: the fields joined by tabs.
    void row(const std::vector<std::string>& fields);
    void endData() { line("END_DATA"); }

    const std::string& text() const { return text_; }
    const std::string& lineEnd() const { return eol_; }

private:
    std::string eol_;
    std::string text_;
    std::vector<std::string> declared_;

    // The line of a keyword whose value is written as `written`.
    void keywordLine(std::string_view name, std::string_view value, const std::string& written);
};

// A row name with blanks, and tabs or line ends pasted into it, as "_".
std::string underscoredName(std::string name);

// Fields joined by single tabs, none before the first or after the last.
std::string joinTabs(const std::vector<std::string>& fields);

}  // namespace Cgats

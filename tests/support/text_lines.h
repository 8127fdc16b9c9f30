// A file text as the tests read it back: its lines without their line ends
// (a last line without one still a line), and a line's tab-separated fields
// (an empty field kept, a last empty one not: as getline splits).
#pragma once
#include <sstream>
#include <string>
#include <vector>

namespace TestSupport {

inline std::vector<std::string> textLines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

inline std::vector<std::string> tabFields(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string f; std::getline(in, f, '\t');) out.push_back(f);
    return out;
}

}  // namespace TestSupport

// The lines of a file text, without their line ends.
#pragma once
#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> textLines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

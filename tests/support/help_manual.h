// The help manual's source text, for the tests that hold the manual to what
// the program does: one "## " section of it and the fenced examples in it.
// The test target names the manual's file in VELQUOR_HELP_SOURCE.
#pragma once
#include <string>
#include <vector>

#include "support/temp_files.h"

namespace HelpManual {

inline std::string text() { return TestSupport::readFile(VELQUOR_HELP_SOURCE); }

// The section under "## heading", up to the next heading of that level;
// empty when the manual has no such section.
inline std::string section(const std::string& heading) {
    const std::string manual = text();
    const std::string mark = "\n## " + heading + "\n";
    const std::size_t at = manual.find(mark);
    if (at == std::string::npos) return {};
    const std::size_t end = manual.find("\n## ", at + mark.size());
    return manual.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
}

// The contents of the ``` blocks of a text, each with its line ends.
inline std::vector<std::string> fencedBlocks(const std::string& text) {
    std::vector<std::string> blocks;
    const std::string fence = "```";
    for (std::size_t at = text.find(fence); at != std::string::npos;) {
        const std::size_t begin = text.find('\n', at);
        if (begin == std::string::npos) break;
        const std::size_t end = text.find("\n" + fence, begin);
        if (end == std::string::npos) break;
        blocks.push_back(text.substr(begin + 1, end - begin));
        at = text.find(fence, end + 1 + fence.size());
    }
    return blocks;
}

}  // namespace HelpManual

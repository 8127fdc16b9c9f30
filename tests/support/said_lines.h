// What a screen reader said, one line an utterance in order, as one text for
// a test's failure message: each line in brackets, so that an empty one and
// the line ends show.
#pragma once
#include <string>
#include <vector>

namespace TestSupport {

inline std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += "[" + l + "] ";
    return out;
}

}  // namespace TestSupport

// libFuzzer target: arbitrary bytes into both measurement-file readers.
// The first byte chooses checkScale, requiredCount and the answer to the
// scale question; the rest is the file text. Messages are answered at once.
// Build and run for SECONDS with `sh scripts/fuzz.sh SECONDS` (clang and
// libclang-rt-14-dev; the corpus is build-fuzz/corpus).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "io/cgats_reader.h"
#include "io/text_reader.h"
#include "platform/message_service.h"

namespace {
int scaleAnswer = 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Messages::setHandler([](const Messages::Request&) {
        Messages::Answer a;
        a.button = scaleAnswer;
        return a;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t flags = data[0];
    const bool checkScale = flags & 1;
    const GlobalVariables::Integer requiredCount = (flags >> 1) & 3;
    scaleAnswer = (flags >> 3) & 1;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    static const std::vector<std::string> types{"spectrum"};
    GlobalVariables::OpenCGATS_Custom(text, "fuzz.txt", requiredCount, types, checkScale);
    GlobalVariables::OpenTEXT_Custom(text, "fuzz.txt", requiredCount, types, checkScale);
    return 0;
}

// libFuzzer target: arbitrary bytes as a measurement file, imported through
// the tools' file entry (OpenFile_Custom), so that the byte-order marks, the
// line-by-line decoding and the choice of reader are fuzzed with the readers.
// The first byte chooses checkScale, requiredCount, the answer to the scale
// question and the file's extension; the rest is the file, written to a
// private temporary folder of the run (removed at its end). Messages are
// answered at once. Build and run for SECONDS with `sh scripts/fuzz.sh
// SECONDS` (clang and libclang-rt-14-dev; the corpus is build-fuzz/corpus).
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "io/import_entry.h"
#include "platform/message_service.h"

namespace {

int scaleAnswer = 0;
std::filesystem::path& folder() {
    static std::filesystem::path f;
    return f;
}

void removeFolder() {
    std::error_code ec;
    if (!folder().empty()) std::filesystem::remove_all(folder(), ec);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Messages::setHandler([](const Messages::Request&) {
        Messages::Answer a;
        a.button = scaleAnswer;
        return a;
    });
    std::string pattern = (std::filesystem::temp_directory_path() / "velquor-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::perror("the fuzz run's folder");
        std::exit(2);
    }
    folder() = pattern;
    std::atexit(removeFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t flags = data[0];
    const bool checkScale = flags & 1;
    const GlobalVariables::Integer requiredCount = (flags >> 1) & 3;
    scaleAnswer = (flags >> 3) & 1;
    static const char* const kNames[] = {"fuzz.txt", "fuzz.csv", "fuzz.cgats", "fuzz"};
    const std::filesystem::path file = folder() / kNames[(flags >> 4) & 3];
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), std::streamsize(size - 1));
        out.close();
        if (!out) {
            std::perror(file.c_str());
            std::abort();  // a run that cannot write its input fuzzes nothing
        }
    }
    static const std::vector<std::string> types{"spectrum"};
    std::string lastFolder, fileName, baseName;
    GlobalVariables::OpenFile_Custom("", lastFolder, fileName, baseName, false, file.string(), requiredCount, types,
                                     checkScale);
    std::filesystem::remove(file);
    return 0;
}

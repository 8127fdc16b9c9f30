// Loading one 10 nm spectrum through the import entry, for the tools'
// "Load..." buttons that take a single spectrum from a file: the open
// dialog, exactly one sample of spectral data, no scale question, and
// 5 nm data refused with "This tool cannot open files with 5 nm data!".
#pragma once
#include <array>
#include <optional>
#include <string>

namespace OneSpectrumLoad {

struct Loaded {
    std::array<double, 36> spectrum{};  // 380-730 nm, as the file holds it
    std::string fileName;               // the file's display name
    std::string baseName;               // that name without its extension
};

// Shows the open dialog titled prompt in folder (a native path, written
// back with the chosen file's folder) and reads the file. Empty when the
// user cancels or after the import's or the 5 nm message.
std::optional<Loaded> ask(const std::string& prompt, std::string& folder);

}  // namespace OneSpectrumLoad

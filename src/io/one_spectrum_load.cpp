#include "io/one_spectrum_load.h"

#include "io/import_entry.h"
#include "platform/message_service.h"
#include "state/import_arrays.h"

namespace OneSpectrumLoad {

std::optional<Loaded> ask(const std::string& prompt, std::string& folder) {
    namespace GV = GlobalVariables;
    Loaded out;
    if (!GV::OpenFile_Custom(prompt, folder, out.fileName, out.baseName, true, {}, 1, {"spectrum"}, false))
        return std::nullopt;
    if (GV::spectrumBW == 5) {
        Messages::show("This tool cannot open files with 5 nm data!");
        return std::nullopt;
    }
    for (std::size_t j = 0; j < 36; ++j) out.spectrum[j] = GV::Sample_spectrumArray.at(j, 0);
    return out;
}

}  // namespace OneSpectrumLoad

// The import entry through which the tools load a measurement file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "state/types.h"

namespace GlobalVariables {

// The largest measurement file that is imported (512 MB); a larger one is
// refused before it is read, since the import holds it in memory more than once.
inline constexpr std::int64_t kImportFileSizeLimit = std::int64_t(512) * 1024 * 1024;

// Loads one measurement file into the import arrays (see cgats_reader.h).
// useDialog true: shows the open dialog titled prompt in lastFolder (a
// native folder path, written back with the chosen file's folder; set to the
// Documents folder when empty). useDialog false: reads droppedFile (a path)
// and leaves lastFolder alone. fileName receives the file's display name and
// baseName that name without its extension. A text holding
// "BEGIN_DATA_FORMAT" goes to the CGATS reader, any other to the
// delimited-text reader. The file is read by the reader of chosen files
// (platform/chosen_file.h) and decoded as it is read, in steps of the
// import (io/import_steps.h): a path that is not a regular file (a folder,
// a device, a named pipe) is refused with a message before it is opened, a
// kernel file (/proc/kmsg) before it is read, and a read that would wait at
// once, so that no open or read can block the program. A file whose spectra, scaled
// as the user chose, hold a value the tools cannot compute with (see
// colour/spectral/computable_values.h) is refused whole, once. Returns true
// when the import arrays hold the file's data; false on a cancel (silently)
// or after a message.
bool OpenFile_Custom(const std::string& prompt, std::string& lastFolder, std::string& fileName, std::string& baseName,
                     bool useDialog, const std::string& droppedFile, Integer requiredCount,
                     const std::vector<std::string>& acceptedTypes, bool checkScale);

}  // namespace GlobalVariables

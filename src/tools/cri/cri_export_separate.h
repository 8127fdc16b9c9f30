// The file names of the CRI separate-file exports: one file per row, named
// after the row. A row name becomes a safe file name, and two rows of one
// name in one run never overwrite each other.
#pragma once
#include <optional>
#include <set>
#include <string>

namespace CRIExport {

// The row name with "/", NUL and control characters as "_"; none for an
// empty name, "." or "..", which make no file in the folder.
std::optional<std::string> safeFileName(const std::string& rowName);

// The longest file name, in bytes, that the file systems take.
inline constexpr std::size_t kFileNameBytes = 255;

// The names given out in one run: the base cut so that the whole name fits
// kFileNameBytes, and a repeated name given "_2", "_3" ... before ".txt".
class RunNames {
public:
    std::string next(const std::string& base);

private:
    std::set<std::string> used_;
};

}  // namespace CRIExport

#include "refdata/colour_decks.h"

#include <stdexcept>
#include <system_error>

#include "state/prefs/preferences_file.h"

namespace fs = std::filesystem;

namespace Decks {

fs::path applicationFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) return exe.parent_path();
    return fs::current_path(ec);
}

fs::path applicationDataFolder() {
    try {
        return Prefs::dataHome();  // the folder of the preferences file too
    } catch (const std::runtime_error&) {
        return {};
    }
}

fs::path workingCopy(const fs::path& shipped, const fs::path& dataHome) {
    if (dataHome.empty()) return shipped;
    const fs::path folder = dataHome / "Orvanel";
    const fs::path copy = folder / kDatabaseName;
    std::error_code ec;
    if (fs::exists(copy, ec)) return copy;
    if (!fs::is_regular_file(shipped, ec)) return shipped;  // nothing to copy: the open will fail and say so

    fs::create_directories(folder, ec);
    if (ec) return shipped;
    const fs::path tmp = folder / (std::string(kDatabaseName) + ".tmp");
    fs::copy_file(shipped, tmp, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::permissions(tmp, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
    if (!ec) fs::rename(tmp, copy, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(tmp, ignored);
        return shipped;
    }
    return copy;
}

}  // namespace Decks

namespace GlobalVariables {

fs::path GetColorDecks() {
    return Decks::workingCopy(Decks::applicationFolder() / Decks::kDatabaseName, Decks::applicationDataFolder());
}

}  // namespace GlobalVariables

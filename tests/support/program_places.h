// Where the program can be handed to another user: the ordinary user that
// a test run as root starts it as (nobody), or the tests' own user. The
// built start-up probe runs from the build tree while that user may enter
// every folder on its way (a clone in /root, mode 0700, shuts it out);
// else a copy of it (linked where the file system allows, else copied)
// with its database and pictures is placed in a folder checked to let that
// user in and to run programs (a temporary folder mounted noexec does
// not): the temporary folder, /tmp, /var/tmp or /dev/shm. A place that
// does not do says why, and a test that finds none is skipped saying so.
#pragma once
#include <errno.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "support/temp_files.h"

namespace TestSupport {

// The user an ordinary-user probe runs as: nobody when the tests run as
// root, else the tests' own user.
inline uid_t probeUser() { return ::geteuid() == 0 ? uid_t(65534) : ::geteuid(); }
inline gid_t probeGroup() { return ::geteuid() == 0 ? gid_t(65534) : ::getegid(); }

// Gives a folder and everything in it to the ordinary-user probe's user.
inline void giveToProbeUser(const std::filesystem::path& folder) {
    if (::geteuid() != 0) return;
    if (::lchown(folder.c_str(), probeUser(), probeGroup()) != 0) return;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        if (::lchown(e.path().c_str(), probeUser(), probeGroup()) != 0) return;
}

namespace detail {
inline std::string modeText(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", unsigned(mode & 07777));
    return text;
}

// Whether the probe's user has the permission bit (S_IXUSR, for group and
// others shifted down) on the entry: for nobody, with no supplementary
// group (the probe drops them); for the tests' own user, as it has it.
inline bool probeUserMay(const std::filesystem::path& path, const struct stat& entry, mode_t userBit) {
    if (::geteuid() != 0) return ::access(path.c_str(), userBit == S_IXUSR ? X_OK : R_OK) == 0;
    if (entry.st_uid == probeUser()) return entry.st_mode & userBit;
    if (entry.st_gid == probeGroup()) return entry.st_mode & (userBit >> 3);
    return entry.st_mode & (userBit >> 6);
}
}  // namespace detail

// Why the probe's user cannot enter the folder: the first folder on its
// way (the folder included) that shuts that user out, or the system's
// reason; "" when it can.
inline std::string whyProbeUserCannotEnter(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path full = fs::absolute(folder, ec).lexically_normal();
    if (ec) return folder.string() + ": " + ec.message();
    fs::path at;
    for (const fs::path& part : full) {
        at /= part;
        struct stat entry {};
        if (::stat(at.c_str(), &entry) != 0) return at.string() + ": " + strerror(errno);
        if (!S_ISDIR(entry.st_mode)) return at.string() + " is no folder";
        if (!detail::probeUserMay(at, entry, S_IXUSR))
            return at.string() + " (mode " + detail::modeText(entry.st_mode) + ", owner " +
                   std::to_string(entry.st_uid) + ") cannot be entered by user " + std::to_string(probeUser());
    }
    return {};
}

// Why a program in the folder cannot be run: the file system there is
// mounted noexec; "" when it runs programs.
inline std::string whyFolderRunsNoPrograms(const std::filesystem::path& folder) {
    struct statvfs fs {};
    if (::statvfs(folder.c_str(), &fs) != 0) return folder.string() + ": " + strerror(errno);
    if (fs.f_flag & ST_NOEXEC) return folder.string() + " is on a file system mounted noexec";
    return {};
}

// Why the probe's user cannot run the program; "" when it can.
inline std::string whyProbeUserCannotRun(const std::filesystem::path& program) {
    if (std::string why = whyProbeUserCannotEnter(program.parent_path()); !why.empty()) return why;
    if (std::string why = whyFolderRunsNoPrograms(program.parent_path()); !why.empty()) return why;
    struct stat entry {};
    if (::stat(program.c_str(), &entry) != 0) return program.string() + ": " + strerror(errno);
    if (!S_ISREG(entry.st_mode) || !(entry.st_mode & 0111) || !detail::probeUserMay(program, entry, S_IXUSR))
        return program.string() + " (mode " + detail::modeText(entry.st_mode) + ") cannot be run by user " +
               std::to_string(probeUser());
    return {};
}

// Lets the probe's user read what was placed for it (and enter the folders
// and run the programs there): a tree built under a umask of 077 or 027
// gives others nothing, and the copies keep their modes.
inline void openToProbeUser(const std::filesystem::path& placed) {
    namespace fs = std::filesystem;
    const auto open = [](const fs::path& p) {
        std::error_code ec;
        const fs::file_status st = fs::symlink_status(p, ec);
        if (ec || fs::is_symlink(st)) return;
        fs::perms add = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
        if (fs::is_directory(st) || (st.permissions() & fs::perms::owner_exec) != fs::perms::none)
            add |= fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
        fs::permissions(p, add, fs::perm_options::add, ec);
    };
    open(placed);
    std::error_code ec;
    if (fs::is_directory(placed, ec))
        for (auto it = fs::recursive_directory_iterator(placed, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec))
            open(it->path());
}

// The built probe, its database and its pictures placed in the folder (made
// here), readable and runnable by the probe's user: the probe linked where
// the file system allows and the built file already lets others run it
// (a link shares its mode with the build tree's), else copied. "" when
// placed, else why not (with the room left there, as a small temporary
// folder refuses a copy of the program).
inline std::string placeProbe(const std::filesystem::path& folder,
                              const std::filesystem::path& built = VELQUOR_STARTUP_PROBE) {
    namespace fs = std::filesystem;
    const auto failed = [&folder](const std::string& what, const std::error_code& ec) {
        std::string why = what + " in " + folder.string() + " failed: " + ec.message();
        struct statvfs room {};
        if (::statvfs(folder.c_str(), &room) == 0)
            why += " (" + std::to_string(std::uintmax_t(room.f_bavail) * room.f_frsize / (1024 * 1024)) +
                   " MB free there)";
        return why;
    };
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return failed("making the program's folder", ec);
    const fs::path program = folder / built.filename();
    const fs::perms others = fs::perms::others_read | fs::perms::others_exec;
    if ((fs::status(built, ec).permissions() & others) == others) fs::create_hard_link(built, program, ec);
    else ec = std::make_error_code(std::errc::permission_denied);
    if (ec) {
        const auto size = fs::file_size(built, ec);
        ec.clear();
        fs::copy_file(built, program, ec);
        if (ec) {
            std::error_code removing;
            fs::remove(program, removing);
            return failed("copying the program (" + std::to_string(size / (1024 * 1024)) + " MB)", ec);
        }
    }
    fs::copy_file(built.parent_path() / "ColorDecks_R2.kzq", folder / "ColorDecks_R2.kzq", ec);
    if (ec) return failed("copying the program's database", ec);
    fs::copy(built.parent_path() / "resources", folder / "resources", fs::copy_options::recursive, ec);
    if (ec) return failed("copying the program's pictures", ec);
    openToProbeUser(folder);
    return whyProbeUserCannotRun(program);
}

// The folders a program may be placed in for the probe's user, in turn;
// the build tree first where asked (a link there copies nothing).
inline std::vector<std::filesystem::path> programPlaces(bool buildTreeFirst) {
    namespace fs = std::filesystem;
    std::vector<fs::path> places;
    if (buildTreeFirst) places.push_back(fs::path(VELQUOR_STARTUP_PROBE).parent_path());
    for (const fs::path& p : temporaryPlaces()) places.push_back(p);
    return places;
}

// A folder of its own (removed with it) in the first place of
// programPlaces that the probe's user may enter, that runs programs and that
// takes the probe placed in prepare(folder), which returns "" or why not.
// Null when none does, with why of each place.
template <class Prepare>
std::unique_ptr<TempDir> runnablePlace(bool buildTreeFirst, Prepare prepare, std::string& why) {
    why.clear();
    for (const std::filesystem::path& place : programPlaces(buildTreeFirst)) {
        std::string no = whyProbeUserCannotEnter(place);
        if (no.empty()) no = whyFolderRunsNoPrograms(place);
        if (no.empty()) {
            try {
                auto folder = std::make_unique<TempDir>(place);
                std::filesystem::permissions(folder->path(), std::filesystem::perms::owner_all |
                                                                 std::filesystem::perms::group_exec |
                                                                 std::filesystem::perms::others_exec);
                no = prepare(folder->path());
                if (no.empty()) return folder;
            } catch (const std::exception& e) {
                no = e.what();
            }
        }
        why += "\n  " + place.string() + ": " + no;
    }
    why = "no folder lets user " + std::to_string(probeUser()) + " run the program:" + why;
    return nullptr;
}

// The probe as the probe's user can run it: the built one, else one placed
// for the run (once) in a folder it can run from; empty, with why, when
// there is none.
struct RunnableProbe {
    std::string program;
    std::string why;
};
inline const RunnableProbe& probeForProbeUser() {
    static const RunnableProbe found = [] {
        RunnableProbe r;
        const std::string built = VELQUOR_STARTUP_PROBE;
        const std::string notBuilt = whyProbeUserCannotRun(built);
        if (notBuilt.empty()) {
            r.program = built;
            return r;
        }
        std::string why;
        // Never destroyed before the run's end: the probes of every test run from it.
        static std::unique_ptr<TempDir> place = runnablePlace(false, [](const auto& f) { return placeProbe(f); }, why);
        if (place) r.program = (place->path() / std::filesystem::path(built).filename()).string();
        else r.why = "the built program cannot be run by the ordinary user: " + notBuilt + "; " + why;
        return r;
    }();
    return found;
}

// Why a test cannot hand the program to the probe's user (no place to run
// it from, a temporary folder where that user cannot reach the homes made
// for it); "" when it can.
inline std::string whyProgramCannotBeHandedOver() {
    if (const std::string& why = probeForProbeUser().why; !why.empty()) return why;
    std::error_code ec;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    if (ec) return "no temporary folder: " + ec.message();
    if (std::string why = whyProbeUserCannotEnter(temp); !why.empty())
        return "the homes made in the temporary folder cannot be reached: " + why;
    return {};
}

}  // namespace TestSupport

// Skips the test, saying why, where the program cannot be handed to the
// ordinary user (program_places.h).
#define SKIP_UNLESS_PROGRAM_CAN_BE_HANDED_OVER()                                          \
    do {                                                                                   \
        if (const std::string why_ = ::TestSupport::whyProgramCannotBeHandedOver(); !why_.empty()) \
            GTEST_SKIP() << why_;                                                          \
    } while (0)

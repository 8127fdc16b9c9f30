// A locale of the C library for tests of text that must not follow the
// person's locale (a Turkish one folds "I" to no "i"). The system need not
// have it installed: it is made once per process with localedef, from the
// system's locale sources, into a folder of the run's that LOCPATH names.
#pragma once
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "support/temp_files.h"

extern char** environ;

namespace TestSupport {

// The LOCPATH folder that holds the locale `name` ("tr_TR.UTF-8": the source
// tr_TR in the character set UTF-8); empty when it cannot be made (no
// localedef, no locale sources).
inline std::string localeFolder(const std::string& name) {
    static std::mutex lock;
    static std::unique_ptr<TempDir> folder;
    static std::map<std::string, bool> made;
    const std::lock_guard<std::mutex> guard(lock);
    if (!folder) folder = std::make_unique<TempDir>();
    if (const auto it = made.find(name); it != made.end()) return it->second ? folder->path().string() : std::string();
    const auto dot = name.find('.');
    std::string source = name.substr(0, dot), charset = dot == std::string::npos ? "UTF-8" : name.substr(dot + 1);
    std::string program = "localedef", i = "-i", f = "-f", out = (folder->path() / name).string();
    char* argv[] = {program.data(), i.data(), source.data(), f.data(), charset.data(), out.data(), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    int status = 0;
    // localedef may end with 1 for mere warnings: the made locale is what counts.
    if (posix_spawnp(&pid, "localedef", &quiet, nullptr, argv, environ) == 0) waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&quiet);
    std::error_code ec;
    const bool ok = std::filesystem::exists(folder->path() / name / "LC_CTYPE", ec);
    made[name] = ok;
    return ok ? folder->path().string() : std::string();
}

// LC_CTYPE of this process set to the locale while it lives (and put back).
class CtypeLocale {
public:
    explicit CtypeLocale(const std::string& name) : folder_(localeFolder(name)) {
        saved_ = std::setlocale(LC_CTYPE, nullptr);
        if (folder_.empty()) return;
        locpath_.emplace("LOCPATH", folder_);
        ok_ = std::setlocale(LC_CTYPE, name.c_str()) != nullptr;
    }
    ~CtypeLocale() { std::setlocale(LC_CTYPE, saved_.c_str()); }
    CtypeLocale(const CtypeLocale&) = delete;
    CtypeLocale& operator=(const CtypeLocale&) = delete;

    bool ok() const { return ok_; }

private:
    std::string folder_, saved_;
    std::optional<ScopedEnv> locpath_;
    bool ok_ = false;
};

}  // namespace TestSupport

// The home of one test run. Every test executable's main makes it first: a
// private folder in the temporary folder that HOME and the XDG folders
// (configuration, data, cache, state, runtime) point into, so that nothing
// the tests or the program under them write there (Qt's file dialog history
// in QtProject.conf, a window manager's log, the running copy's socket)
// reaches the user's own home or lies about in the temporary folder; it is
// removed when the run ends. A process that the run starts from this
// executable (a check in a fresh process) finds the run's home in its
// environment and leaves it to the run.
#pragma once
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/temp_files.h"

namespace TestSupport {

class RunHome {
public:
    static constexpr const char* kVariable = "VELQUOR_TEST_HOME";

    RunHome() {
        if (const char* inherited = getenv(kVariable); inherited && *inherited) return;
        std::error_code ec;
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "velquor-run-XXXXXX").string();
        if (ec || !mkdtemp(pattern.data())) {
            std::perror(("the test run's home " + pattern).c_str());
            std::exit(2);  // never run on in the user's own home
        }
        path_ = pattern;
        const auto point = [this](const char* name, const char* sub) {
            const std::filesystem::path folder = sub ? path_ / sub : path_;
            std::filesystem::create_directories(folder);
            setenv(name, folder.c_str(), 1);
        };
        point("HOME", nullptr);
        point("XDG_CONFIG_HOME", "config");
        point("XDG_DATA_HOME", "data");
        point("XDG_CACHE_HOME", "cache");
        point("XDG_STATE_HOME", "state");
        point("XDG_RUNTIME_DIR", "runtime");
        ::chmod((path_ / "runtime").c_str(), 0700);  // as a runtime folder must be
        setenv(kVariable, path_.c_str(), 1);
    }
    ~RunHome() {
        if (!path_.empty()) detail::removeFolder(path_);
    }
    RunHome(const RunHome&) = delete;
    RunHome& operator=(const RunHome&) = delete;

private:
    std::filesystem::path path_;
};

}  // namespace TestSupport

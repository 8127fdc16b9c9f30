// The home of one test run. Every test executable's main makes it first: a
// private folder in the temporary folder that HOME and the XDG folders
// (configuration, data, cache, state) point into, and a private runtime
// folder beside it where a socket's path has room (socketsBase()), so that
// nothing the tests or the program under them write there (Qt's file
// dialog history in QtProject.conf, a window manager's log, the running
// copy's socket) reaches the user's own home or lies about in the temporary
// folder; both are removed when the run ends. Its print system is its own
// too, on a socket in the runtime folder (CUPS_SERVER), with no printer
// unless a test starts one. A process that the run starts from this
// executable (a check in a fresh process) finds the run's home in its
// environment and leaves it to the run. Qt keeps where its settings go from
// their first use on, so they are pinned to the run's home for the whole
// run, whatever XDG_CONFIG_HOME a test sets for a while (a test's folder,
// removed before the run ends, would be made again by a later write). Every
// run starts its sweeper first (temp_files.h), so that one that ends early
// leaves its home and temporary folders to be removed. Its locale is the
// tests' own (run_locale.h).
#pragma once
#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "support/run_locale.h"
#include "support/temp_files.h"

#ifdef QT_CORE_LIB
#include <QSettings>
#include <QString>
#endif

namespace TestSupport {

class RunHome {
public:
    static constexpr const char* kVariable = "VELQUOR_TEST_HOME";

    RunHome() {
        pinRunLocale();
        startSweeper();
        if (const char* inherited = getenv(kVariable); inherited && *inherited) {
            pinSettings(inherited);
            return;
        }
        // A run that cannot make its home never runs on in the user's own.
        const auto fail = [](const std::string& what, const std::string& reason) {
            std::fprintf(stderr, "the test run's home %s cannot be made: %s\n", what.c_str(), reason.c_str());
            std::exit(2);
        };
        std::error_code ec;
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "velquor-run-XXXXXX").string();
        if (ec) fail(pattern, ec.message());
        if (!mkdtemp(pattern.data())) fail(pattern, std::generic_category().message(errno));
        path_ = pattern;
        detail::tellSweeper('+', path_);
        const auto point = [&](const char* name, const char* sub) {
            const std::filesystem::path folder = sub ? path_ / sub : path_;
            std::filesystem::create_directories(folder, ec);
            if (ec) {
                detail::removeFolder(path_);
                fail(folder.string(), ec.message());
            }
            setenv(name, folder.c_str(), 1);
        };
        point("HOME", nullptr);
        point("XDG_CONFIG_HOME", "config");
        point("XDG_DATA_HOME", "data");
        point("XDG_CACHE_HOME", "cache");
        point("XDG_STATE_HOME", "state");
        std::string runtime;
        try {
            runtime = (socketsBase() / "velquor-rt-XXXXXX").string();  // closed to others, as it must be
        } catch (const std::exception& e) {
            detail::removeFolder(path_);
            fail("runtime folder", e.what());
        }
        if (!mkdtemp(runtime.data())) {
            const int error = errno;
            detail::removeFolder(path_);
            fail(runtime, std::generic_category().message(error));
        }
        runtime_ = runtime;
        detail::tellSweeper('+', runtime_);
        setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
        // The run's own print system, which none runs unless a test starts
        // it (print_system.h): no print reaches the machine's printers.
        setenv("CUPS_SERVER", (runtime_ / "print-system.sock").c_str(), 1);
        setenv(kVariable, path_.c_str(), 1);
        pinSettings(path_);
    }
    ~RunHome() {
        for (const std::filesystem::path& folder : {path_, runtime_}) {
            if (folder.empty()) continue;
            detail::removeFolder(folder);
            detail::tellSweeper('-', folder);
        }
    }
    RunHome(const RunHome&) = delete;
    RunHome& operator=(const RunHome&) = delete;

private:
    static void pinSettings([[maybe_unused]] const std::filesystem::path& home) {
#ifdef QT_CORE_LIB
        const QString config = QString::fromStdString((home / "config").string());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);
#endif
    }

    std::filesystem::path path_, runtime_;
};

}  // namespace TestSupport

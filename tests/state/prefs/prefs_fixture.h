// Shared fixture of the preferences tests: XDG data and config homes (and
// HOME) in a fresh temporary folder, the settings at their initial values,
// a seeded random source and a message recorder.
#pragma once
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "platform/message_service.h"
#include "state/GlobalVariables.h"
#include "state/prefs/key_registry.h"
#include "state/prefs/preferences_file.h"
#include "state/prefs/random_source.h"
#include "state/version.h"
#include "support/temp_files.h"

namespace PrefsTest {

namespace fs = std::filesystem;

template <class... F>
struct Overload : F... {
    using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;

// Every persistent setting back to its declared initial value.
inline void resetSettings() {
    for (const auto& k : Prefs::keyRegistry())
        std::visit(Overload{[](std::string* p) { p->clear(); },
                            [](GlobalVariables::Integer* p) { *p = 0; },
                            [](double* p) { *p = 0; },
                            [](std::vector<double>* p) { p->assign(2, 0.0); },
                            [](auto* p) { *p = {}; }},
                   k.property);
    GlobalVariables::PrefMunsell_DeltaFormula = "CIEDE2000";
}

using TestSupport::readFile;
using TestSupport::writeFile;

// The names in a folder, sorted.
inline std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The sanitizers check a pointer's object through a pipe of their own,
// which a test that takes every descriptor away leaves them without: such a
// test is skipped in a sanitized build (a false finding, not the program's).
#if defined(__SANITIZE_ADDRESS__)
#define SKIP_WHERE_SANITIZED() GTEST_SKIP() << "the sanitizers need a free descriptor"
#else
#define SKIP_WHERE_SANITIZED() (void)0
#endif

// While it lives no file can be opened ("Too many open files"): the limit
// of descriptors is set to the lowest free one.
class NoFreeDescriptors {
public:
    NoFreeDescriptors() {
        getrlimit(RLIMIT_NOFILE, &old_);
        const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ::close(fd);
        rlimit r = old_;
        r.rlim_cur = static_cast<rlim_t>(fd);
        setrlimit(RLIMIT_NOFILE, &r);
    }
    ~NoFreeDescriptors() { setrlimit(RLIMIT_NOFILE, &old_); }
    NoFreeDescriptors(const NoFreeDescriptors&) = delete;
    NoFreeDescriptors& operator=(const NoFreeDescriptors&) = delete;

private:
    rlimit old_{};
};

class PrefsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.emplace();
        root = dir->path();
        env.emplace_back(std::make_unique<TestSupport::ScopedEnv>("XDG_DATA_HOME", (root / "data").string()));
        env.emplace_back(std::make_unique<TestSupport::ScopedEnv>("XDG_CONFIG_HOME", (root / "config").string()));
        env.emplace_back(std::make_unique<TestSupport::ScopedEnv>("HOME", (root / "home").string()));
        current = root / "data" / "Orvanel" / "data8.kzp";
        older = root / "config" / "Orvanel" / "data8.kzp";
        resetSettings();
        Prefs::seedRandom(20240601);
        messages.emplace();
    }
    void TearDown() override {
        messages.reset();
        env.clear();
        dir.reset();
    }

    fs::path root, current, older;
    std::optional<Messages::Recorder> messages;

private:
    std::optional<TestSupport::TempDir> dir;
    std::vector<std::unique_ptr<TestSupport::ScopedEnv>> env;
};

}  // namespace PrefsTest

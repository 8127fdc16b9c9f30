// Shared fixture of the preferences tests: XDG data and config homes (and
// HOME) in a fresh temporary folder, the settings at their initial values,
// a seeded random source and a message recorder.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <variant>

#include "platform/message_service.h"
#include "state/GlobalVariables.h"
#include "state/prefs/key_registry.h"
#include "state/prefs/preferences_file.h"
#include "state/prefs/random_source.h"
#include "state/version.h"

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

inline std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

class PrefsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/velquor-prefs-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root = tmpl;
        for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "HOME"})
            if (const char* old = getenv(v)) saved.emplace_back(v, std::string(old));
            else saved.emplace_back(v, std::nullopt);
        setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
        setenv("HOME", (root / "home").c_str(), 1);
        current = root / "data" / "Orvanel" / "data8.kzp";
        older = root / "config" / "Orvanel" / "data8.kzp";
        resetSettings();
        Prefs::seedRandom(20240601);
        messages.emplace();
    }
    void TearDown() override {
        messages.reset();
        for (const auto& [name, value] : saved)
            if (value) setenv(name, value->c_str(), 1);
            else unsetenv(name);
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    fs::path root, current, older;
    std::optional<Messages::Recorder> messages;

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
};

}  // namespace PrefsTest

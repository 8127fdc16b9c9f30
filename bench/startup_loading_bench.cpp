// The reference-data loading of start-up: the whole sequence, and its two
// database readers alone. The colour-deck database is read from a working
// copy in a temporary data home, as the program reads it.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "refdata/colour_decks.h"
#include "refdata/reference_loaders.h"
#include "state/GlobalVariables.h"
#include "state/prefs/preferences_file.h"

namespace {

namespace fs = std::filesystem;

// A temporary XDG data home for the whole run, so the user's folder is never
// touched; removed when the program ends.
struct TempDataHome {
    fs::path path;
    TempDataHome() {
        std::string pattern = (fs::temp_directory_path() / "velquor-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        setenv("XDG_DATA_HOME", pattern.c_str(), 1);
        path = pattern;
    }
    ~TempDataHome() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
};

const fs::path& dataHome() {
    static const TempDataHome home;
    return home.path;
}

void BM_StartupLoading(benchmark::State& state) {
    if (dataHome().empty()) return state.SkipWithError("no temporary folder");
    Prefs::setDefaults();  // a first run's settings, custom space included
    for (auto _ : state) {
        if (!Loaders::loadReferenceData()) return state.SkipWithError("colour-deck database missing");
        benchmark::DoNotOptimize(GlobalVariables::HVC_Data.cols());
    }
}
BENCHMARK(BM_StartupLoading)->Unit(benchmark::kMillisecond);

void BM_LoadMunsell_HVC(benchmark::State& state) {
    if (dataHome().empty()) return state.SkipWithError("no temporary folder");
    const fs::path db = GlobalVariables::GetColorDecks();
    for (auto _ : state) {
        if (!Loaders::loadMunsell_HVC(db)) return state.SkipWithError("colour-deck database missing");
        benchmark::DoNotOptimize(GlobalVariables::HVC_Data.cols());
    }
}
BENCHMARK(BM_LoadMunsell_HVC)->Unit(benchmark::kMillisecond);

void BM_LoadDeckNames(benchmark::State& state) {
    if (dataHome().empty()) return state.SkipWithError("no temporary folder");
    const fs::path db = GlobalVariables::GetColorDecks();
    for (auto _ : state) {
        if (!Loaders::loadDeckNames(db)) return state.SkipWithError("colour-deck database missing");
        benchmark::DoNotOptimize(GlobalVariables::DeckNames.size());
    }
}
BENCHMARK(BM_LoadDeckNames)->Unit(benchmark::kMicrosecond);

}  // namespace

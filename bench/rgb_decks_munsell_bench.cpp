// The RGB vs RGB window's per-colour Munsell notation and its largest deck
// load (the Munsell renotation deck, flagged as side 1's Compare deck in the
// shipped database), read from a temporary copy of the shipped file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "colour/lab_inverse.h"
#include "colour/munsell_engine.h"
#include "refdata/colour_decks.h"
#include "refdata/reference_loaders.h"
#include "state/GlobalVariables.h"
#include "tools/rgb/deck_loading.h"

namespace {

namespace fs = std::filesystem;

struct DeckCopy {
    fs::path folder, file;
    DeckCopy() {
        std::string pattern = (fs::temp_directory_path() / "velquor-rgbdeck-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        folder = pattern;
        file = folder / Decks::kDatabaseName;
        fs::copy_file(Decks::applicationFolder() / Decks::kDatabaseName, file);
    }
    ~DeckCopy() {
        std::error_code ec;
        if (!folder.empty()) fs::remove_all(folder, ec);
    }
};

const fs::path& deckFile() {
    static const DeckCopy copy;
    return copy.file;
}

// Converts the colours in turn, each L*a*b* taken under C for its Y.
template <std::size_t N>
void convertInTurn(benchmark::State& state, const std::array<double, 3> (&colours)[N]) {
    using namespace GlobalVariables;
    if (!Loaders::loadMunsell_HVC(deckFile())) {
        state.SkipWithError("no renotation data");
        return;
    }
    const auto labToY = [](const std::array<double, 3>& lab) {
        LabVector = lab;
        illuminantID = 1;
        Lab2XYZW1("1");
        return XYZvector[1];
    };
    Colour::Munsell::RawTable raw{};
    std::size_t i = 0;
    for (auto _ : state) {
        auto t = Colour::Munsell::convert(HVC_Data, HVC_HueName, colours[i++ % N], labToY, raw, '.');
        benchmark::DoNotOptimize(t);
    }
}

void BM_MunsellConvertPerColour(benchmark::State& state) {
    static const std::array<double, 3> colours[] = {{53.2, 80.1, 67.2}, {87.7, -86.2, 83.2}, {32.3, 79.2, -107.9},
                                                    {50, 0.3, -0.2},    {71.6, 18.4, 66.9},  {20, -10, -25}};
    convertInTurn(state, colours);
}
BENCHMARK(BM_MunsellConvertPerColour)->Unit(benchmark::kMicrosecond);

// Colours whose neighbour notation lies in another family, so that the
// agreement with the notation conversion takes its longest searches.
void BM_MunsellConvertFarStart(benchmark::State& state) {
    static const std::array<double, 3> colours[] = {{21.73, 53.84, 39.76}, {26.07, 34.46, -3.88}};
    convertInTurn(state, colours);
}
BENCHMARK(BM_MunsellConvertFarStart)->Unit(benchmark::kMicrosecond);

// A dark blue at the data's edge whose neighbour notation lies across the
// hue circle: the search from it fails and starts again from the hue angle.
void BM_MunsellConvertAcrossTheCircle(benchmark::State& state) {
    static const std::array<double, 3> colours[] = {{10.47, 109.67, -89.23}};
    convertInTurn(state, colours);
}
BENCHMARK(BM_MunsellConvertAcrossTheCircle)->Unit(benchmark::kMicrosecond);

void BM_LoadLargestDeck(benchmark::State& state) {
    using namespace GlobalVariables;
    if (!Loaders::loadDeckNames(deckFile())) {
        state.SkipWithError("no deck names");
        return;
    }
    Deck1illuminant = 3;  // the renotation deck is stored under C: every chip is adapted
    PrefRGBvsRGB_clipXYZ = "1";
    for (auto _ : state) {
        D1CompareLoaded = false;
        D1ConvertLoaded = false;
        const auto out = RgbDecks::loadCompare(0, deckFile(), {});
        if (!out.ok) state.SkipWithError(out.message.c_str());
    }
    state.counters["chips"] = double(D1_Compare.cols());
}
BENCHMARK(BM_LoadLargestDeck)->Unit(benchmark::kMillisecond);

}  // namespace

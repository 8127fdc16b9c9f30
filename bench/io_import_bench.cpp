// Import of a 10,000-row spectral CGATS file (380-730 nm, 10 nm): from the
// text in memory, and from a file on disk through the import entry, end to
// end, beside a plain memchr line count of the same bytes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "io/cgats_reader.h"
#include "io/import_entry.h"
#include "state/GlobalVariables.h"

namespace {

std::string spectralCgats(int rows) {
    std::string text =
        "CGATS.17\nORIGINATOR\t\"bench\"\nKEYWORD\t\"LGOROWLENGTH\"\nLGOROWLENGTH\t25\n"
        "BEGIN_DATA_FORMAT\nSAMPLE_ID\tSAMPLE_NAME";
    for (int w = 380; w <= 730; w += 10) text += "\tSPECTRAL_NM" + std::to_string(w);
    text += "\nEND_DATA_FORMAT\nNUMBER_OF_SETS\t" + std::to_string(rows) + "\nBEGIN_DATA\n";
    char value[16];
    for (int i = 1; i <= rows; ++i) {
        text += std::to_string(i) + "\t\"Patch " + std::to_string(i) + "\"";
        for (int r = 0; r < 36; ++r) {
            std::snprintf(value, sizeof value, "\t%.4f", 0.05 + 0.9 * double((i * 7 + r * 13) % 100) / 100);
            text += value;
        }
        text += "\n";
    }
    return text + "END_DATA\n";
}

const std::vector<std::string> kSpectrum{"spectrum"};

void BM_CgatsImport10000Rows(benchmark::State& state) {
    const std::string text = spectralCgats(10000);
    for (auto _ : state) {
        if (!GlobalVariables::OpenCGATS_Custom(text, "bench.txt", 0, kSpectrum, false)) state.SkipWithError("refused");
        benchmark::DoNotOptimize(GlobalVariables::Sample_spectrumArray.at(35, 9999));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(BM_CgatsImport10000Rows)->Unit(benchmark::kMillisecond);

// Seconds of the fastest of a few memchr line counts over bytes: the floor
// that any reader of the same bytes is measured against.
double memchrLineCountSeconds(const std::string& bytes) {
    double best = 1e9;
    for (int run = 0; run < 20; ++run) {
        const auto start = std::chrono::steady_clock::now();
        std::size_t lines = 0;
        for (const char *p = bytes.data(), *end = p + bytes.size();
             (p = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)))) != nullptr; ++p)
            ++lines;
        benchmark::DoNotOptimize(lines);
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

void BM_CgatsFileImport10000Rows(benchmark::State& state) {
    const auto path = std::filesystem::temp_directory_path() / "velquor_bench_10000.txt";
    const std::string bytes = spectralCgats(10000);
    std::ofstream(path, std::ios::binary) << bytes;
    std::string folder, name, base;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!GlobalVariables::OpenFile_Custom("", folder, name, base, false, path.string(), 0, kSpectrum, false))
            state.SkipWithError("refused");
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    std::filesystem::remove(path);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes.size()));
    // How many memchr line counts of the same bytes one import takes.
    if (state.iterations() > 0)
        state.counters["x_memchr_lines"] = seconds / double(state.iterations()) / memchrLineCountSeconds(bytes);
}
BENCHMARK(BM_CgatsFileImport10000Rows)->Unit(benchmark::kMillisecond);

}  // namespace

// Import of a 10,000-row spectral CGATS file (380-730 nm, 10 nm): from the
// text in memory, and from a file on disk through the import entry, end to
// end, beside a plain memchr line count of the same bytes (also with one
// line in Windows-1252, read line by line); and both the whole
// import from disk and its row parse beside the import from before spectral
// cells were checked for numbers, in the same run. Files of 1,000 to
// 250,000 lamps in UTF-8, Windows-1252 and UTF-16 imported beside that
// whole-file road.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "io/cgats_reader.h"
#include "io/import_entry.h"
#include "io/previous/import_road.h"
#include "io/previous/row_parsers.h"
#include "io/row_parsers.h"
#include "lamp_files.h"
#include "state/GlobalVariables.h"
#include "support/temp_files.h"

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

// The import of bytes from a file on disk through the import entry.
void fileImport(benchmark::State& state, const std::string& bytes) {
    const auto path = std::filesystem::temp_directory_path() / "velquor_bench_10000.txt";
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

void BM_CgatsFileImport10000Rows(benchmark::State& state) { fileImport(state, spectralCgats(10000)); }
BENCHMARK(BM_CgatsFileImport10000Rows)->Unit(benchmark::kMillisecond);

// The same file with one name in Windows-1252: the text is then read line by
// line, each line checked for UTF-8 and the odd one turned.
void BM_CgatsFileImport10000RowsOneWindows1252Line(benchmark::State& state) {
    std::string bytes = spectralCgats(10000);
    bytes.replace(bytes.find("\"Patch 5000\""), 12, "\"Patch \xB0 5000\"");
    fileImport(state, bytes);
}
BENCHMARK(BM_CgatsFileImport10000RowsOneWindows1252Line)->Unit(benchmark::kMillisecond);

// The data block of the file, as the CGATS reader hands it to the row parse.
std::string dataBlock(const std::string& file) {
    const std::size_t begin = file.find("BEGIN_DATA\n") + 11;
    return file.substr(begin, file.rfind("END_DATA") - begin);
}

// CPU seconds of the thread, which time spent waiting for the processor
// does not count into.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

// CPU seconds of one run of parse; negative when it refused the text.
template <class Parse>
double secondsOf(Parse&& parse) {
    const double start = threadSeconds();
    if (!parse()) return -1;
    return threadSeconds() - start;
}

// Whether the import arrays hold the spectra that `before` holds.
bool sameSpectra(const Array2D<double>& before) {
    const auto& spectra = GlobalVariables::Sample_spectrumArray;
    bool same = spectra.rows() == before.rows() && spectra.cols() == before.cols();
    for (std::size_t r = 0; same && r < spectra.rows(); ++r)
        for (std::size_t c = 0; same && c < spectra.cols(); ++c) same = spectra(r, c) == before(r, c);
    return same;
}

// Two roads timed in turns: each iteration times both, one right after the
// other and in turns first, so that both see the same load of the machine,
// in CPU seconds of the thread.
struct Turns {
    double median = 0;  // of the iterations' ratios, current over previous
    double bestCurrent = 1e9, bestPrevious = 1e9;
    bool refused = false;  // a road refused its input: the benchmark ended with the refusal
};
template <class Previous, class Current>
Turns inTurns(benchmark::State& state, Previous&& previous, Current&& current, const char* refusal) {
    Turns turns;
    std::vector<double> ratios;
    for (auto _ : state) {
        const bool previousFirst = ratios.size() % 2 == 0;
        const double p0 = previousFirst ? secondsOf(previous) : 0;
        const double c = secondsOf(current);
        const double p = previousFirst ? p0 : secondsOf(previous);
        if (p < 0 || c < 0) {
            state.SkipWithError(refusal);
            turns.refused = true;
            return turns;
        }
        ratios.push_back(c / p);
        turns.bestPrevious = std::min(turns.bestPrevious, p);
        turns.bestCurrent = std::min(turns.bestCurrent, c);
    }
    std::nth_element(ratios.begin(), ratios.begin() + std::ptrdiff_t(ratios.size() / 2), ratios.end());
    turns.median = ratios[ratios.size() / 2];
    return turns;
}

// The row parse of the file's data block, taking turns with the row parse
// from before spectral cells were checked for numbers (the only part of the
// reader that changed since). x_previous is the parse's time over the
// previous one's; above 1.05 (5 % slower) the benchmark fails, and so it
// does when the two give different spectra.
void BM_CgatsParse10000RowsAgainstPrevious(benchmark::State& state) {
    namespace GV = GlobalVariables;
    const std::string block = dataBlock(spectralCgats(10000));
    GV::spectrumStart = 380;
    GV::spectrumEnd = 730;
    GV::spectrumBW = 10;
    std::string message;
    const auto previous = [&] { return PreviousGV::parseCGATS(block, 0, 0, 1, 2, "bench.txt", message); };
    const auto current = [&] { return GV::parseCGATS(block, 0, 0, 1, 2, "bench.txt", message); };
    if (!previous()) return state.SkipWithError("the previous parse refused the file");
    const auto spectraBefore = GV::Sample_spectrumArray;
    if (!current()) return state.SkipWithError("the parse refused the file");
    if (!sameSpectra(spectraBefore)) return state.SkipWithError("the parses give different spectra");

    // The median of the ratios stands for the run.
    const Turns turns = inTurns(state, previous, current, "a parse refused the file");
    if (turns.refused) return;
    state.SetBytesProcessed(std::int64_t(state.iterations()) * 2 * std::int64_t(block.size()));
    const double ratio = turns.median;
    state.counters["x_previous"] = ratio;
    if (ratio > 1.05)
        state.SkipWithError(("the parse takes " + std::to_string(ratio) + " times the previous one's time").c_str());
}
BENCHMARK(BM_CgatsParse10000RowsAgainstPrevious)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The whole import of the file from disk as a window calls it (file open,
// read, decoding check, CGATS reader, row parse, store), taking turns with
// the whole import from before spectral cells were checked for numbers.
// Each iteration times both in turns first, in CPU seconds of the thread
// (the read's time in the kernel included); x_previous is the median of the
// iterations' ratios, x_previous_best the best current time over the best
// previous one. Above 1.05 (5 % slower) the benchmark fails, and so it does
// when the two give different spectra.
void BM_CgatsFileImport10000RowsAgainstPrevious(benchmark::State& state) {
    namespace GV = GlobalVariables;
    const auto path = std::filesystem::temp_directory_path() / "velquor_bench_previous_10000.txt";
    std::ofstream(path, std::ios::binary) << spectralCgats(10000);
    const std::string file = path.string();
    std::string folder, name, base;
    const auto previous = [&] {
        return PreviousGV::OpenFile_Custom("", folder, name, base, false, file, 0, kSpectrum, false);
    };
    const auto current = [&] { return GV::OpenFile_Custom("", folder, name, base, false, file, 0, kSpectrum, false); };
    const auto fail = [&](const char* why) {
        std::filesystem::remove(path);
        state.SkipWithError(why);
    };
    if (!previous()) return fail("the previous import refused the file");
    const auto spectraBefore = GV::Sample_spectrumArray;
    if (!current()) return fail("the import refused the file");
    if (!sameSpectra(spectraBefore)) return fail("the imports give different spectra");

    const Turns turns = inTurns(state, previous, current, "an import refused the file");
    std::filesystem::remove(path);
    if (turns.refused) return;
    const double ratio = turns.median;
    state.counters["x_previous"] = ratio;
    state.counters["x_previous_best"] = turns.bestCurrent / turns.bestPrevious;
    if (ratio > 1.05)
        state.SkipWithError(("the import takes " + std::to_string(ratio) + " times the previous one's time").c_str());
}
BENCHMARK(BM_CgatsFileImport10000RowsAgainstPrevious)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Files of 1,000 to 250,000 lamps (lamp_files.h) in each encoding that
// meets the program, imported from disk through the import entry, taking
// turns with the whole-file road (the import from before spectral cells
// were checked for numbers: the file read whole, then decoded and framed
// by passes of their own) in the same run. Each iteration times both, in
// turns first, in CPU seconds of the thread; cpu_ms and whole_file_cpu_ms
// are the best times, x_whole_file the best over the best, x_median the
// median of the iterations' ratios. The two must give the same spectra.
void BM_ImportLampsBesideWholeFile(benchmark::State& state) {
    namespace GV = GlobalVariables;
    const auto encoding = static_cast<LampFiles::Encoding>(state.range(0));
    const int n = static_cast<int>(state.range(1));
    const TestSupport::TempDir dir;
    const std::string file = (dir / "lamps.txt").string();
    std::ofstream(file, std::ios::binary) << LampFiles::lampsFile(n, encoding);
    std::string folder, name, base;
    const auto previous = [&] {
        return PreviousGV::OpenFile_Custom("", folder, name, base, false, file, 0, kSpectrum, false);
    };
    const auto current = [&] { return GV::OpenFile_Custom("", folder, name, base, false, file, 0, kSpectrum, false); };
    if (!previous()) return state.SkipWithError("the whole-file road refused the file");
    const auto spectraBefore = GV::Sample_spectrumArray;
    if (!current()) return state.SkipWithError("the import refused the file");
    if (GV::Sample_spectrumArray.cols() != std::size_t(n) || !sameSpectra(spectraBefore))
        return state.SkipWithError("the two roads give different spectra");

    const Turns turns = inTurns(state, previous, current, "a road refused the file");
    if (turns.refused) return;
    state.SetLabel(LampFiles::kEncodingNames[encoding]);
    state.counters["cpu_ms"] = turns.bestCurrent * 1e3;
    state.counters["whole_file_cpu_ms"] = turns.bestPrevious * 1e3;
    state.counters["x_whole_file"] = turns.bestCurrent / turns.bestPrevious;
    state.counters["x_median"] = turns.median;
}
BENCHMARK(BM_ImportLampsBesideWholeFile)
    ->ArgNames({"encoding", "lamps"})
    ->ArgsProduct({{LampFiles::Utf8Cgats, LampFiles::Windows1252Text, LampFiles::Utf16Text},
                   {1000, 10000, 100000, 250000}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace

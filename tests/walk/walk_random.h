// The walks' seeded randomness: the run's seed and length from the
// environment (VELQUOR_WALK_SEED, VELQUOR_WALK_STEPS), a seed of its own for
// each walked text or window, and draws by weight; and a text quoted as a
// failure report shows it.
#pragma once
#include <QString>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace WalkSupport {

inline std::uint64_t walkSeed() {
    bool ok = false;
    const qulonglong s = qEnvironmentVariable("VELQUOR_WALK_SEED").toULongLong(&ok);
    return ok ? s : 71;
}

inline int walkSteps() {
    bool ok = false;
    const int n = qEnvironmentVariable("VELQUOR_WALK_STEPS").toInt(&ok);
    return ok && n > 0 ? n : 24;
}

// The seed of one walk: the run's seed and the walk's key, so that a text or
// a window walks the same whatever the run met before it.
inline std::uint64_t walkSeedOf(std::uint64_t seed, const std::string& key) {
    std::uint64_t h = 1469598103934665603ull ^ seed;
    for (const unsigned char c : key) h = (h ^ c) * 1099511628211ull;
    return h;
}

struct Random {
    std::mt19937_64 g;
    int below(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(g); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(g) < p; }
    // An index by weight.
    int weighted(const std::vector<int>& weights) {
        int sum = 0;
        for (int w : weights) sum += w;
        int r = below(sum);
        for (std::size_t i = 0; i < weights.size(); ++i)
            if ((r -= weights[i]) < 0) return int(i);
        return 0;
    }
};

// A text as a person reads it in a report: quoted, control characters named.
inline std::string quoted(const QString& s) {
    std::string out = "\"";
    for (const QChar c : s) {
        if (c == QChar('\n')) out += "\\n";
        else if (c == QChar('\r')) out += "\\r";
        else if (c == QChar('\t')) out += "\\t";
        else if (c == QChar('"')) out += "\\\"";
        else if (c == QChar(0x00A0)) out += "\\u00A0";
        else if (c == QChar(0x2212)) out += "\\u2212";
        else out += QString(c).toStdString();
    }
    return out + "\"";
}

}  // namespace WalkSupport

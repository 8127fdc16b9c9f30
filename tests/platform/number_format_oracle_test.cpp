// The masked formatter against the former implementation, kept here as the
// oracle: every exact tie and its neighbours, the non-finite and boundary
// values, and random (value, mask, decimal mark) cases. CTest runs 200,000
// random cases; VELQUOR_ORACLE_CASES sets another count (10000000 for the
// full stress run).
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/number_format.h"

namespace {

// ---- The oracle: the formatter as it was, printing through the C library. ----

struct OracleMask {
    char sign = 0;
    std::string intPart;
    bool hasSeparator = false;
    std::string fracPart;
};

OracleMask oracleParseMask(std::string_view m) {
    OracleMask k;
    std::size_t i = 0;
    if (i < m.size() && (m[i] == '-' || m[i] == '+')) k.sign = m[i++];
    while (i < m.size() && (m[i] == '#' || m[i] == '0')) k.intPart += m[i++];
    if (i < m.size() && m[i] == '.') {
        k.hasSeparator = true;
        ++i;
        while (i < m.size() && (m[i] == '#' || m[i] == '0')) k.fracPart += m[i++];
    }
    if (i != m.size()) throw std::invalid_argument("unsupported number mask: " + std::string(m));
    return k;
}

std::string oraclePrintFixed(double v, int places) {
    std::vector<char> buf(static_cast<std::size_t>(places) + 330);
    std::snprintf(buf.data(), buf.size(), "%.*f", places, v);
    return std::string(buf.data());
}

void oracleRoundedDigits(double v, std::size_t frac, std::string& intDigits, std::string& fracDigits) {
    v = std::fabs(v);
    std::string s = oraclePrintFixed(v, static_cast<int>(frac) + 20);
    const std::size_t tail = s.find('.') + 1 + frac;
    const std::string after = s.substr(tail);
    const bool nearHalf = after.find_first_not_of('0', 1) == std::string::npos && after[0] == '5';
    const bool justBelowHalf = after[0] == '4' && after.find_first_not_of('9', 1) == std::string::npos;
    if (nearHalf || justBelowHalf) {
        int exponent = 0;
        std::frexp(v, &exponent);
        s = oraclePrintFixed(v, std::min(1100, std::max<int>(static_cast<int>(frac) + 1, 53 - exponent)));
    }
    const std::size_t dot = s.find('.');
    std::string ip = s.substr(0, dot);
    std::string fp = dot == std::string::npos ? std::string() : s.substr(dot + 1);
    fp.resize(std::max(fp.size(), frac + 1), '0');
    const bool up = fp[frac] >= '5';
    std::string digits = ip + fp.substr(0, frac);
    if (up) {
        int k = static_cast<int>(digits.size()) - 1;
        while (k >= 0 && digits[static_cast<std::size_t>(k)] == '9') digits[static_cast<std::size_t>(k--)] = '0';
        if (k < 0) digits.insert(digits.begin(), '1');
        else ++digits[static_cast<std::size_t>(k)];
    }
    intDigits = digits.substr(0, digits.size() - frac);
    fracDigits = digits.substr(digits.size() - frac);
    const std::size_t nz = intDigits.find_first_not_of('0');
    intDigits = nz == std::string::npos ? std::string("0") : intDigits.substr(nz);
}

std::string oracleFormatMask(double value, std::string_view mask, char decimalSeparator) {
    const OracleMask k = oracleParseMask(mask);
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";

    std::string intDigits, fracDigits;
    oracleRoundedDigits(value, k.fracPart.size(), intDigits, fracDigits);
    const bool zero = intDigits == "0" && fracDigits.find_first_not_of('0') == std::string::npos;

    std::size_t minInt = 0;
    for (char c : k.intPart) minInt += c == '0';
    std::string ip = intDigits == "0" ? std::string() : intDigits;
    if (ip.size() < minInt) ip.insert(0, minInt - ip.size(), '0');

    std::string fp = fracDigits;
    while (!fp.empty() && k.fracPart[fp.size() - 1] == '#' && fp.back() == '0') fp.pop_back();

    if (ip.empty() && fp.empty()) ip = "0";

    std::string out;
    if (!zero && ((k.sign == '-' && value < 0) || k.sign == '+')) out += value < 0 ? '-' : '+';
    out += ip;
    if (k.hasSeparator && !fp.empty()) {
        out += decimalSeparator;
        out += fp;
    }
    return out;
}

// ---- Cases ----

// The masks the program writes, and the extremes of the fast path's range.
const std::vector<std::string>& fixedMasks() {
    static const std::vector<std::string> masks{
        "-#.00", "-#.0", "-#", "-#.0000", "#.000000", "#", "-#.000", "#.0", "#.00", "#.0000", "-#.",
        "+#.0", "0.00", "000", "#.##", "+0.#0#", "-00.0000000000000000000", "#.###################",
        "-#.00000000000000000000", "#.0000000000000000000000000", ".", "", "+", "-0."};
    return masks;
}

std::string randomMask(std::mt19937_64& rng) {
    std::string m;
    const int sign = static_cast<int>(rng() % 3);
    if (sign) m += sign == 1 ? '-' : '+';
    const int intLen = static_cast<int>(rng() % 4);
    for (int i = 0; i < intLen; ++i) m += rng() % 3 ? '#' : '0';
    if (rng() % 8) {
        m += '.';
        // Mostly the fast path's 0-19 places, sometimes beyond.
        const int fracLen = static_cast<int>(rng() % 10 ? rng() % 8 : rng() % 26);
        for (int i = 0; i < fracLen; ++i) m += rng() % 4 ? '0' : '#';
    }
    return m;
}

double randomValue(std::mt19937_64& rng) {
    switch (rng() % 6) {
    case 0: {  // any finite double
        double v;
        do v = std::bit_cast<double>(rng()); while (!std::isfinite(v));
        return v;
    }
    case 1: return std::uniform_real_distribution<double>(-200, 200)(rng);
    case 2: return std::uniform_real_distribution<double>(0, 1)(rng);
    case 3: return std::ldexp(std::uniform_real_distribution<double>(-1, 1)(rng), static_cast<int>(rng() % 140) - 70);
    case 4: {  // a short decimal, often on or next to a rounding edge
        const double v = double(std::int64_t(rng() % 2000001) - 1000000) / std::pow(10.0, double(rng() % 7));
        const int step = static_cast<int>(rng() % 3) - 1;
        return step == 0 ? v : std::nextafter(v, step * std::numeric_limits<double>::infinity());
    }
    default:  // a ...5 decimal: a near tie in its last place
        return (double(std::int64_t(rng() % 200000) - 100000) * 10 + 5) / std::pow(10.0, double(1 + rng() % 8));
    }
}

void expectSame(double v, const std::string& mask, char sep, int& failures) {
    const std::string want = oracleFormatMask(v, mask, sep);
    const std::string got = Text::formatMask(v, mask, sep);
    if (got != want && ++failures <= 20) {
        char repr[40];
        std::snprintf(repr, sizeof repr, "%a", v);
        ADD_FAILURE() << repr << " with \"" << mask << "\" '" << sep << "': got " << got << ", want " << want;
    }
}

std::size_t caseCount() {
    if (const char* n = std::getenv("VELQUOR_ORACLE_CASES")) return std::strtoull(n, nullptr, 10);
    return 200000;
}

// Exact binary halves at every place count 0-25 (an odd multiple of 2^-(places+1)
// ends in a decimal 5 there), with their neighbours and the signs.
TEST(NumberFormatOracle, EveryTieAndItsNeighbours) {
    std::mt19937_64 rng(1);
    int failures = 0;
    for (int places = 0; places <= 25; ++places) {
        std::string mask = "-#";
        if (places) mask += "." + std::string(static_cast<std::size_t>(places), '0');
        const std::string hashes = places ? "+#." + std::string(static_cast<std::size_t>(places), '#') : "+#";
        std::vector<std::uint64_t> odd{1, 3, 5, 7, 9, 19, 99, 199, 999, 1999, (1ull << 53) - 1, (1ull << 52) + 1};
        for (int i = 0; i < 400; ++i) odd.push_back((rng() >> (11 + rng() % 50)) | 1);
        for (std::uint64_t n : odd) {
            const double tie = std::ldexp(double(n), -(places + 1));
            if (double(n) != std::ldexp(tie, places + 1)) continue;  // n above 2^53: not exact
            for (double v : {tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e308)})
                for (double s : {v, -v})
                    for (char sep : {'.', ','}) {
                        expectSame(s, mask, sep, failures);
                        expectSame(s, hashes, sep, failures);
                    }
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(NumberFormatOracle, NonFiniteAndBoundaryValues) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    std::vector<double> values{std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN(),
                               std::bit_cast<double>(0x7ff0000000000001ull), inf, -inf, 0.0, -0.0,
                               std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
                               std::numeric_limits<double>::max(), 0x1p53, 0x1p63, 0x1p64, 0x1p65, 1e19, 1.8e19,
                               9.5, 99.95, 999.9995, 0.5, 0.05, 0.95, 9.999999999999999e18};
    for (int e = -25; e <= 25; ++e) {
        const double p = std::pow(10.0, e);
        values.insert(values.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, inf), p - 0.5, p * 0.5});
    }
    for (int e = -1080; e <= 1030; e += 7) values.push_back(std::ldexp(1.0, e));
    const std::size_t n = values.size();
    for (std::size_t i = 0; i < n; ++i) values.push_back(-values[i]);
    int failures = 0;
    for (double v : values)
        for (const std::string& mask : fixedMasks())
            for (char sep : {'.', ','}) expectSame(v, mask, sep, failures);
    EXPECT_EQ(failures, 0);
}

TEST(NumberFormatOracle, RandomValuesMasksAndMarks) {
    std::mt19937_64 rng(37);
    int failures = 0;
    const std::size_t cases = caseCount();
    for (std::size_t i = 0; i < cases; ++i) {
        const double v = randomValue(rng);
        const std::string mask = i % 4 ? fixedMasks()[rng() % 11] : randomMask(rng);
        expectSame(v, mask, rng() % 2 ? '.' : ',', failures);
    }
    EXPECT_EQ(failures, 0);
}

TEST(NumberFormatOracle, BadMasksStillRefused) {
    for (const char* mask : {"#,##0.00", "x", "#.0.0", "--#", "#0e3", " #"})
        EXPECT_THROW(Text::formatMask(1.0, mask, '.'), std::invalid_argument) << mask;
}

}  // namespace

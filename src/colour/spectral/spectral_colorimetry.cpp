#include "colour/spectral/spectral_colorimetry.h"

#include <cmath>
#include <stdexcept>

#include "colour/codes.h"
#include "colour/lab_inverse.h"
#include "colour/spectral/colorimetric_tables.h"
#include "colour/xyz_conversions.h"
#include "platform/number_format.h"
#include "state/GlobalVariables.h"

namespace GlobalVariables {

namespace {

using Colour::ObserverTable;
using Colour::Row10nm;
using Colour::Row5nm;

// How a result number becomes text.
enum class Pattern {
    BySize,           // "-#.00" below 99.95, else "-#.0"
    BySizeMagnitude,  // the same, testing the magnitude
    Degrees,          // "-#"
    FourDecimals,     // "-#.0000"
};

std::string numberText(double v, Pattern p) {
    switch (p) {
    case Pattern::BySize: return Text::formatMask(v, v < 99.95 ? "-#.00" : "-#.0");
    case Pattern::BySizeMagnitude: return Text::formatMask(v, std::fabs(v) < 99.95 ? "-#.00" : "-#.0");
    case Pattern::Degrees: return Text::formatMask(v, "-#");
    case Pattern::FourDecimals: return Text::formatMask(v, "-#.0000");
    }
    return {};
}

// "Emi" followed by the result code: true, with resultCode the rest.
bool splitEmi(std::string_view code, std::string_view& resultCode) {
    resultCode = code;
    if (code.size() < 3 || !Colour::sameCode(code.substr(0, 3), "Emi")) return false;
    resultCode = code.substr(3);
    return true;
}

// XYZvector[c] = Σ ((R·k)·S)·row_c, in wavelength order; no observer: rows of 0.
template <class Row>
void sumWithWhite(const double* R, double k, const Row& S, const ObserverTable<Row>* observer) {
    static const Row zero{};
    const Row* rows[3] = {&zero, &zero, &zero};
    if (observer) rows[0] = &observer->x, rows[1] = &observer->y, rows[2] = &observer->z;
    for (int c = 0; c < 3; ++c) {
        const Row& row = *rows[c];
        double sum = 0;
        for (std::size_t m = 0; m < row.size(); ++m) sum += ((R[m] * k) * S[m]) * row[m];
        XYZvector[c] = sum;
    }
}

void sumWithWeights(const Row10nm& R, const Colour::WeightingSet& w) {
    const Row10nm* rows[3] = {&w.x, &w.y, &w.z};
    for (int c = 0; c < 3; ++c) {
        double sum = 0;
        for (std::size_t m = 0; m < R.size(); ++m) sum += (*rows[c])[m] * R[m];
        XYZvector[c] = sum;
    }
}

// Converts XYZvector into the result space, copies its three numbers into
// out[0..2] and writes them as text. An unknown space writes nothing.
std::string resultStage(std::string_view resultCode, Integer observer, std::string_view space,
                        std::span<double> out) {
    using P = Pattern;
    const double* numbers = nullptr;
    Pattern patterns[3] = {P::BySize, P::BySize, P::BySize};
    if (Colour::sameCode(space, "L*a*b*")) {
        XYZ2Lab(resultCode, observer);
        numbers = LabVector.data();
        patterns[0] = patterns[1] = patterns[2] = P::BySizeMagnitude;
    } else if (Colour::sameCode(space, "L*C*h (ab)")) {
        XYZ2Lab(resultCode, observer);
        Lab2LCh();
        numbers = LCHabVector.data();
        patterns[2] = P::Degrees;
    } else if (Colour::sameCode(space, "L*u*v*")) {
        XYZ2Luv(resultCode, observer);
        numbers = LuvVector.data();
        patterns[0] = patterns[1] = patterns[2] = P::BySizeMagnitude;
    } else if (Colour::sameCode(space, "L*u'v'")) {
        XYZ2LuvP(resultCode, observer);
        numbers = LuvPvector.data();
        patterns[1] = patterns[2] = P::FourDecimals;
    } else if (Colour::sameCode(space, "L*C*h (uv)")) {
        XYZ2Luv(resultCode, observer);
        Luv2LCh();
        numbers = LCHuvVector.data();
        patterns[2] = P::Degrees;
    } else if (Colour::sameCode(space, "XYZ")) {
        numbers = XYZvector.data();
    } else if (Colour::sameCode(space, "xyY")) {
        XYZ2xyY(resultCode, observer);
        numbers = xyYvector.data();
        patterns[0] = patterns[1] = P::FourDecimals;
    } else {
        return " /  / ";
    }
    if (out.size() < 3) throw std::out_of_range("result array shorter than 3");
    for (int i = 0; i < 3; ++i) out[i] = numbers[i];
    return numberText(out[0], patterns[0]) + " / " + numberText(out[1], patterns[1]) + " / " +
           numberText(out[2], patterns[2]);
}

// A 10 nm spectrum on the 5 nm grid: its own values at the 10 nm points,
// the mean of the two neighbours between them.
Row5nm to5nm(const Row10nm& s) {
    Row5nm r{};
    for (std::size_t i = 0; i < Colour::kPoints10nm; ++i) {
        r[2 * i] = s[i];
        if (i + 1 < Colour::kPoints10nm) r[2 * i + 1] = (s[i] + s[i + 1]) / 2;
    }
    return r;
}

}  // namespace

std::string spectrumCOMP(std::string_view code, Integer observer, std::string_view space) {
    std::string_view resultCode;
    const bool emi = splitEmi(code, resultCode);
    const bool two = observer == 2;

    if (!emi) {
        if (const Colour::WeightingSet* weights = Colour::weightingSet(code, observer)) {
            sumWithWeights(spectrumVector, *weights);
            return resultStage(resultCode, observer, space, spaceVector);
        }
    }

    static const Row10nm ones = [] { Row10nm r; r.fill(1); return r; }();
    static const Row10nm zeros{};
    Row10nm measured;  // copy of a measured white, taken at the call
    const Row10nm* S = &zeros;
    double k = 0;
    if (emi) {
        S = &ones;
        k = two ? k2_EmiTransfer : k10_EmiTransfer;
    } else if (const Colour::WhiteSpectrum* w = Colour::whiteSpectrum(code)) {
        S = &w->S;
        k = w->k(observer);
    } else if (Colour::sameCode(code, "Amb")) {
        measured = spectrumVectorAmb;
        S = &measured;
        k = two ? k2_AmbTransfer : k10_AmbTransfer;
    } else if (Colour::sameCode(code, "Amb-1") || Colour::sameCode(code, "Amb-2")) {
        const std::size_t row = Colour::sameCode(code, "Amb-1") ? 0 : 1;
        measured = AmbientSpectrum[row];
        S = &measured;
        k = two ? Ambient_k2[row] : Ambient_k10[row];
    }
    sumWithWhite(spectrumVector.data(), k, *S, Colour::observerTable10nm(observer));
    return resultStage(resultCode, observer, space, spaceVector);
}

std::string spectrumCOMP_5nm(std::span<const double> spectrum, std::string_view code, Integer observer,
                             std::string_view space, std::span<double> values) {
    if (spectrum.size() < Colour::kPoints5nm) throw std::out_of_range("5 nm spectrum shorter than 71 values");
    std::string_view resultCode;
    const bool emi = splitEmi(code, resultCode);
    const bool two = observer == 2;
    const ObserverTable<Row5nm>* table = Colour::observerTable5nm(observer);

    Row5nm S{};
    double k = 0;
    if (emi) {
        S.fill(1);
        // Refer the 10 nm constant to a 71-point sum as the equal-energy constants do.
        k = (two ? k2_EmiTransfer : k10_EmiTransfer) * Colour::equalEnergyConstant5nm(observer) /
            Colour::whiteSpectrum("E")->k(observer);
    } else if (Colour::sameCode(code, "E")) {
        S.fill(1);
        k = Colour::equalEnergyConstant5nm(observer);
    } else if (Colour::sameCode(code, "Amb")) {
        S = to5nm(spectrumVectorAmb);
        double sum = 0;
        if (table)
            for (std::size_t m = 0; m < S.size(); ++m) sum += S[m] * table->y[m];
        k = sum != 0 ? 100 / sum : 0;  // an ambient light not set yet gives zeros
    }

    sumWithWhite(spectrum.data(), k, S, table);
    return resultStage(resultCode, observer, space, values);
}

}  // namespace GlobalVariables

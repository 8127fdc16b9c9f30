#include "colour/chromatic_adaptation.h"

#include "colour/codes.h"
#include "colour/cam02_constants.h"
#include "colour/matrix3.h"
#include "colour/whites.h"
#include "state/GlobalVariables.h"

namespace GlobalVariables {

namespace {

// Forward matrices as published; inverses as stored (rounded), never recomputed.
constexpr Mat3 kBradford = {{{0.8951, 0.2664, -0.1614}, {-0.7502, 1.7135, 0.0367}, {0.0389, -0.0685, 1.0296}}};
constexpr Mat3 kBradfordInverse = {
    {{0.98699, -0.14705, 0.15996}, {0.43231, 0.51836, 0.04929}, {-0.00853, 0.04004, 0.96849}}};
using Colour::Cam02::kCAT02;
using Colour::Cam02::kCAT02Inverse;

void make(const Mat3& M, const Mat3& inverse, std::string_view source, std::string_view destination,
          Integer observer) {
    Vec3 w1{0, 100, 0}, w2{0, 100, 0};
    XnYnZn(source, observer, w1[0], w1[2]);
    XnYnZn(destination, observer, w2[0], w2[2]);
    const Vec3 rho1 = Colour::mul(M, w1);
    const Vec3 rho2 = Colour::mul(M, w2);
    Mat3 D{};
    for (int i = 0; i < 3; ++i) D[i][i] = rho2[i] / rho1[i];
    CAT_matrix = Colour::mul(inverse, Colour::mul(D, M));
}

// Illuminant-table row to code; row 7 stores the custom white as "Amb".
std::string_view rowCode(Integer row) {
    static constexpr std::string_view codes[] = {"A", "C", "D50", "D65", "E", "ACES", "DCI P3 Th."};
    if (row >= 0 && row < 7) return codes[row];
    if (row == 7) {
        const auto& w = illuminant[7];
        XYZw2_AmbTransfer = {w[0] * 100 / w[1], 100, w[2] * 100 / w[1]};
        return "Amb";
    }
    return "";
}

void makeByPreference(std::string_view source, std::string_view destination, Integer observer) {
    if (Colour::sameCode(PrefRGBvsRGB_CAT, "Bradford")) {
        Bradford_make(source, destination, observer);
    } else {
        PrefRGBvsRGB_CAT = "CIECAT02";
        CIECAT02_make(source, destination, observer);
    }
}

}  // namespace

void Bradford_make(std::string_view source, std::string_view destination, Integer observer) {
    make(kBradford, kBradfordInverse, source, destination, observer);
}

void CIECAT02_make(std::string_view source, std::string_view destination, Integer observer) {
    make(kCAT02, kCAT02Inverse, source, destination, observer);
}

void CAT_make(Integer sourceRow, Integer destinationRow, Integer observer, bool apply) {
    const std::string_view source = rowCode(sourceRow);
    const std::string_view destination = rowCode(destinationRow);
    makeByPreference(source, destination, observer);
    if (apply) CAT_COMP(XYZvector, PrefRGBvsRGB_clipXYZ);
}

void CAT_makeST(std::string_view source, std::string_view destination, Integer observer, bool apply) {
    makeByPreference(source, destination, observer);
    if (apply) CAT_COMP(XYZvector, "1");
}

void CAT_COMP(double* xyz, std::string_view clip) {
    Vec3 t = Colour::mul(CAT_matrix, Vec3{xyz[0], xyz[1], xyz[2]});
    if (t[1] == 0) {
        t[0] = 0;
        t[2] = 0;
    }
    if (clip != "0")
        for (double& c : t)
            if (c < 0) c = 0;
    xyz[0] = t[0];
    xyz[1] = t[1];
    xyz[2] = t[2];
}

}  // namespace GlobalVariables

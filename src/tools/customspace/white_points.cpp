#include "tools/customspace/white_points.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "colour/rendering/reference_illuminant.h"
#include "csv_tables.h"
#include "platform/number_format.h"

namespace CustomSpace {

const Observer10nm& stdObs2deg() {
    static const Observer10nm table = [] {
        // The CIE 1 nm table at every 10 nm, held to eight decimals.
        const Tables::CsvTable& t = Tables::cie1931_2deg_cmf_1nm;
        const int nm = t.requireColumn("nm");
        const int cols[3] = {t.requireColumn("xbar"), t.requireColumn("ybar"), t.requireColumn("zbar")};
        Observer10nm o{};
        for (std::size_t i = 0; i < 36; ++i) {
            const double lambda = 380 + 10 * double(i);
            int row = -1;
            for (int r = 0; r < t.rows && row < 0; ++r)
                if (t.at(r, nm) == lambda) row = r;
            if (row < 0) throw std::logic_error("observer table without " + std::to_string(int(lambda)) + " nm");
            for (std::size_t c = 0; c < 3; ++c) o[c][i] = std::round(t.at(row, cols[c]) * 1e8) / 1e8;
        }
        return o;
    }();
    return table;
}

GlobalVariables::Vec3 blackbodyWhite(double T) {
    const Observer10nm& o = stdObs2deg();
    double X = 0, Y = 0, Z = 0;
    for (std::size_t i = 0; i < 36; ++i) {
        const double lambda = 380 + 10 * double(i);
        const double M = Colour::kPlanckC1 / (std::pow(lambda, 5) * (std::exp(Colour::kPlanckC2 / (lambda * T)) - 1));
        X += o[0][i] * M;
        Y += o[1][i] * M;
        Z += o[2][i] * M;
    }
    const double sum = X + Y + Z;
    const double x = X / sum, y = Y / sum;
    return {x, y, 1 - x - y};
}

GlobalVariables::Vec3 daylightWhite(double T) {
    const double T2 = T * T, T3 = T2 * T;
    const double x = T <= 7000 ? -4.6070e9 / T3 + 2.9678e6 / T2 + 99.11 / T + 0.244063
                               : -2.0064e9 / T3 + 1.9018e6 / T2 + 247.48 / T + 0.23704;
    const double y = 2.87 * x - 3 * x * x - 0.275;
    return {x, y, 1 - x - y};
}

const std::array<OtherIlluminant, 4>& otherIlluminants() {
    static const std::array<OtherIlluminant, 4> table{{
        {"B", "Direct noon sunlight (obsolete)", 0.348461435, 0.35175217},
        {"F2", "Cool White Fluorescent (CWF), 4200 K*", 0.372069817952652, 0.375123321792039},
        {"F7", "Broad-band Daylight Fluorescent, 6500 K*", 0.31285304225315, 0.329176926014194},
        {"F11", "Narrow-band White Fluorescent, 4000 K*", 0.380540646484139, 0.376914726812206},
    }};
    return table;
}

int cleanPosInt(std::string& text, float lower, float upper) {
    int caret = 99;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < '0' || c > '9') {
            caret = int(i);  // where the removed byte stood
            text.erase(i, 1);
        } else {
            ++i;
        }
    }
    // Digits only: read them whole (an empty text is 0).
    const float value = text.empty() ? 0.0f : float(std::strtod(text.c_str(), nullptr));
    const auto plain = [](float v) { return std::to_string(static_cast<long long>(v)); };
    if (value > upper) {
        text = plain(upper);
        return int(text.size());
    }
    if (value < lower) {
        text = plain(lower);
        return int(text.size());
    }
    text = Text::formatMask(double(value), "#", '.');
    if (!text.empty() && text[0] == '0' && caret == 0) return 1;
    return caret;
}

std::string daylightName(double T) {
    if (T < 4000) return "D40";
    return "D" + std::to_string(static_cast<long long>(Colour::roundHalfUp(T / 100)));
}

std::string blackbodyName(double T) {
    if (T < 1000) return "1000K";
    return std::to_string(static_cast<long long>(Colour::roundHalfUp(T))) + "K";
}

}  // namespace CustomSpace

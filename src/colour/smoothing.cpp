#include "colour/smoothing.h"

#include <stdexcept>
#include <vector>

namespace GlobalVariables {

void TriangularSmooth(std::span<double> spectrum, Integer N) {
    if (N < 1) throw std::invalid_argument("smoothing step must be at least 1");
    if (spectrum.empty()) throw std::invalid_argument("empty spectrum");
    const Integer U = static_cast<Integer>(spectrum.size()) - 1;  // last index
    if (N >= 2 && U < N) throw std::invalid_argument("spectrum needs more values than the smoothing step");
    // Triangle rising by 1/N to 1 at the centre k = N - 1.
    std::vector<double> w(static_cast<std::size_t>(2 * N - 1));
    w[N - 1] = 1;
    for (Integer k = 0; k <= N - 2; ++k) {
        w[k] = static_cast<double>(k + 1) / static_cast<double>(N);
        w[2 * N - 2 - k] = w[k];
    }
    const std::vector<double> t(spectrum.begin(), spectrum.end());
    for (double& value : spectrum) value = 0;

    const Integer L = U - U % N;
    const double invN = 1.0 / static_cast<double>(N);

    // Position 0: positions left of 0 take t_0.
    double v = 0;
    for (Integer k = 0; k <= N - 1; ++k) v += w[k] * t[0];
    for (Integer k = N; k <= 2 * N - 2; ++k) v += w[k] * t[k - N + 1];
    spectrum[0] = v * invN;

    // Position L: positions right of L take t_L, even where values exist beyond L.
    v = 0;
    for (Integer k = 0; k <= N - 1; ++k) v += w[k] * t[L - N + 1 + k];
    for (Integer k = N; k <= 2 * N - 2; ++k) v += w[k] * t[L];
    spectrum[L] = v * invN;

    for (Integer c = N; c <= L - N; c += N) {
        v = 0;
        for (Integer k = 0; k <= 2 * N - 2; ++k) v += w[k] * t[c - N + 1 + k];
        spectrum[c] = v * invN;
    }
}

}  // namespace GlobalVariables

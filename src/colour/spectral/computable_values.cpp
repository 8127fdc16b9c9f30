#include "colour/spectral/computable_values.h"

#include <algorithm>

namespace ComputableValues {

bool computable(std::span<const double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return computable(v); });
}

}  // namespace ComputableValues

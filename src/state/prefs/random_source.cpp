#include "state/prefs/random_source.h"

namespace Prefs {

std::mt19937_64& randomSource() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

void seedRandom(std::uint64_t seed) { randomSource().seed(seed); }

GlobalVariables::Integer randomByte() {
    std::uniform_int_distribution<int> byte(0, 255);
    return byte(randomSource());
}

}  // namespace Prefs

// The one random source of the preferences: the reader's fallbacks and the
// first-run start colours draw from it. Tests seed it for repeatable runs.
#pragma once
#include <cstdint>
#include <random>
#include "state/types.h"

namespace Prefs {

// Seeded from std::random_device on first use unless seedRandom ran before.
std::mt19937_64& randomSource();
void seedRandom(std::uint64_t seed);
// A whole number from 0 to 255, both included.
GlobalVariables::Integer randomByte();

}  // namespace Prefs

// The steps of a spectrophotometer reading that the tools share, through
// the connected family's driver and vendor library: set-up, whether a
// calibration is due, calibration, trigger (under the wait cursor) and read,
// and the texts of the result codes. The tools compose them into their own
// roads (which messages, which timer runs afterwards).
#pragma once
#include <array>
#include <limits>
#include <string>

namespace Measuring {

enum class Family { None, I1Pro2, I1Pro3 };

// The family that PrefInstrument names: "i1Pro / i1Pro 2 (XRGA)" or "i1Pro 3".
Family family();

// The connected instrument: false when InstrumentNameInternal is empty.
bool instrumentConnected();

// The family's set-up with the four option texts; false leaves the user text in msg.
bool setUp(Family f, const std::string& mode, const std::string& condition, const std::string& illuminant,
           const std::string& observer, std::string& msg);

// Due when InstrumentCalRequired is set, else as the family's status says.
bool calibrationDue(Family f);

// The family's calibration (i1Pro 2 with its step prompts, i1Pro 3 with the
// polariser head only when `polariser`); true clears InstrumentCalRequired.
bool calibrate(Family f, bool polariser = false);

// Result codes of the trigger that have a road of their own.
inline constexpr int kInstrumentGone = 1;
inline constexpr int kAmbientHeadMissing = 23;  // i1Pro 3 only

// The code of a read whose values the tools cannot compute with (not finite
// or too large, see colour/spectral/computable_values.h); the values are
// not passed on. The program's own code, far from the libraries' small ones.
inline constexpr int kValuesTooLarge = std::numeric_limits<int>::min();

// Triggers a reading under the wait cursor; returns the library's code. A
// reading is the program's change of the window: a step running ends first,
// so that what the reading changes starts the window's history anew.
int trigger(Family f);

// Reads the 36 spectral values (380-730 nm, 10 nm) of the last reading;
// kValuesTooLarge leaves spectrum as it was.
int readSpectrum(Family f, std::array<double, 36>& spectrum);

// Reads X, Y, Z of the last reading as the instrument reports them;
// kValuesTooLarge leaves xyz as it was.
int readTriStimulus(Family f, std::array<double, 3>& xyz);

// The texts of a failed trigger and read, ending "(Error code: n).";
// kValuesTooLarge gives the reason instead.
std::string triggerFailureText(Family f, int code);
std::string ambientHeadText(int code);
std::string readFailureText(int code);

}  // namespace Measuring

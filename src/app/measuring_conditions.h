// The three-condition reading of the spectrophotometers that measure M0, M1
// and M2 from one trigger (i1Pro 2 in "DualReflectanceSpot", i1Pro 3 in
// "ReflectanceSpot"): the set-up selects M0 through "ResultIndexKey"; after
// the trigger the M0 spectrum is read, then M1 and M2 are selected and read
// in turn, with no further trigger. Shared by every tool that reads the
// three conditions.
#pragma once
#include <array>
#include <functional>
#include <string>

#include "app/measuring_sequence.h"

class PollPause;

namespace Measuring {

using Spectrum36 = std::array<double, 36>;

// Reads the three conditions of the last reading; `store(condition,
// spectrum)` receives each spectrum as it arrives (0 M0, 1 M1, 2 M2). Returns
// the empty text when all three arrived, else the user text of the step
// that failed (the rest is not read). Vendor::BindError passes through.
std::string readConditions(Family f, const std::function<void(int, const Spectrum36&)>& store);

// Selects through "ResultIndexKey" the condition (0 M0, 1 M1, 2 M2) whose
// spectrum the next read returns; the library's code, 0 on success.
int selectCondition(Family f, int condition);

// The user texts of a failed selection and a failed read of a condition.
std::string conditionSelectFailureText(int condition, int code);
std::string conditionReadFailureText(int condition, int code);

// The reflectance set-up of a tool that shows M0, M1 and M2 as far as the
// connected instrument delivers them: the mode, the condition selected and
// the conditions delivered ("M0", "M2", "M0M1M2" or "M0M1M2M3").
struct ReflectanceSetUp {
    std::string mode, condition, conditions;
};
ReflectanceSetUp reflectanceSetUp(Family f);

// A tool's measure button: the connection check (the not-connected dialog
// when none), then the road with the poll paused: it runs again on every way
// out (an exception included) unless the road leaves it off; an unbindable
// vendor library or function ends the road with its message.
void runReading(const std::function<void(PollPause&)>& road);

// The trigger and the single read of such a road, each false after its
// failure has been handled: an instrument gone is told by the not-connected
// road and leaves the poll off; any other code is told by its text.
bool triggerOrTell(Family f, PollPause& pause);
bool readOrTell(Family f, Spectrum36& spectrum);

// "Calibrate" of such a tool, on the measure button's road (runReading): the
// tool's set-up (false with its message), the calibration; a set-up failure
// or an unbindable vendor function is told once.
void calibrateAfter(const std::function<bool(Family, std::string&)>& toolSetUp);
// The same with the shared reflectance set-up under illuminant and observer.
void calibrateReflectance(const std::string& illuminant, const std::string& observer);

}  // namespace Measuring

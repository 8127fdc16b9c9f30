// The system decimal separator as the entry-box validation asks for it.
#pragma once
#include <string>

namespace GlobalVariables {

// "," or ".": reads "1.2" and writes the number back with the system's own
// conversions; a point that was not taken as the decimal mark means ",".
std::string DecSepCheck();

}  // namespace GlobalVariables

// Reference whites by illuminant code.
#pragma once
#include <string_view>
#include "state/types.h"

namespace GlobalVariables {

// Xn and Zn (Yn = 100) of the white of an IlluminantCode for an observer
// (2: CIE 1931 2°, any other value: CIE 1964 10°). Unknown codes give the
// equal-energy white; "Emi", "Amb", "Amb-1", "Amb-2" read the stored whites.
void XnYnZn(std::string_view code, Integer observer, double& Xn, double& Zn);

}  // namespace GlobalVariables

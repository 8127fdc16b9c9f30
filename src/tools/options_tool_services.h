// The preferences window in the shell's dialog registry, with the tool
// windows' side of its refreshes; installed with the tools.
#pragma once

namespace Tools {

void installOptions();

}  // namespace Tools

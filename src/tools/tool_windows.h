// Installs the accessors of the ten tool windows in the launcher's tool table.
#pragma once

namespace Tools {

void install();

}  // namespace Tools

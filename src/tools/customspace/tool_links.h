// The custom-space editor's links to the rest of the program: its place in
// the shell's dialog registry, and the Munsell tool's refresh of its custom
// rows after OK, which the Munsell window installs once it has them.
#pragma once
#include <functional>

class Munsell;

namespace CustomSpace {

// Registers the dialog as "SpaceDefine" with the shell.
void install();

// Rebuilds the Munsell tool's custom rows; nothing until the tool installs its own.
void setMunsellRefresh(std::function<void(Munsell&)> refresh);
void refreshMunsell(Munsell& window);

}  // namespace CustomSpace

// The preferences window's roads into the tool windows: the re-run of the
// open tools after a preference change and the lists of existing tool
// windows that the other handlers refresh. Windows are found in the shell's
// window registry (hidden ones included); no tool window is ever created.
#pragma once
#include <functional>
#include <string>
#include <vector>

class ToolWindow;

namespace OptionsLinks {

// The existing tool windows, front to back (registry position 0 first).
std::vector<ToolWindow*> toolWindowsFrontToBack();

// Re-runs, from the data they hold, the tool windows that `tool` selects: a
// tool's class name ("Window1", "Munsell", "CRI", "Density", "FC", "Graph",
// "MI", "RAL") or "All". Walks from the backmost window to the frontmost. A
// failure in one tool is caught and the walk goes on; the failures are told
// in one message after the walk.
void UpdateOpenedTools(const std::string& tool);

// Runs step on every window of `windows`, catching a failure per window, and
// tells the failures in one message. Used by the handlers that refresh their
// tools directly.
void forEachGuarded(const std::vector<ToolWindow*>& windows, const std::function<void(ToolWindow&)>& step);

}  // namespace OptionsLinks

// A modal dialog that stops the launcher's button poll for its time, and
// whose opener may change more for it (a caption); the tune dialogs, the
// custom RGB space dialog and its custom illuminant dialog run through it. Every way out of it that
// is not its OK (its Cancel, Escape, the close box, Alt+F4, a test's answer)
// acts as its Cancel: `cancelled` gives back what the opener changed, and
// the poll runs again on every way out, an exception included, unless the
// OK hands the instrument on to a timer of the tool (tune mode).
#pragma once
#include <functional>
#include <string>

namespace PausedDialog {

struct Ways {
    std::function<void()> accepted;   // its OK
    std::function<void()> cancelled;  // every other way out
    bool pollAfterOk = true;          // false: the OK's own timer takes over from the poll
};

// Shows the dialog through the message service (`run` executes it, as for
// Messages::modal) and returns its result.
int run(const std::string& name, const std::function<int()>& run, const Ways& ways = {});

// The same for a dialog registered by name with App::setDialog
// ("SpaceDefine"), cancelled by every way out but its OK.
int show(const std::string& name);

}  // namespace PausedDialog

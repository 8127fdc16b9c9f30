// The system beep and the wait cursor of the instrument functions. In the
// program they sound and show through Qt; tests install a beep hook and read
// whether the wait cursor is up, so nothing depends on a display.
#pragma once
#include <functional>

namespace Feedback {

// Sounds the system alert, or calls the installed hook instead.
void beep();
// Installs a hook that replaces the sound (tests count or order beeps); an
// empty hook restores the sound. Returns the hook it replaces.
std::function<void()> setBeepHook(std::function<void()> hook);

// Shows the application's wait cursor while it lives and restores the
// standard pointer on every way out, an exception included.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// True while a WaitCursor lives.
bool waitCursorShown();

}  // namespace Feedback

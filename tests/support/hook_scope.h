// Installs a hook through its setter for one test (or one part of it) and
// puts back the hook it replaced, so that the run's own hooks (a beep counter
// installed by the test main, the launcher's beep) outlive the test. The
// setter returns the hook it replaces.
#pragma once
#include <utility>

namespace TestSupport {

template <class Hook>
class HookScope {
public:
    using Setter = Hook (*)(Hook);
    HookScope(Setter set, Hook hook) : set_(set), saved_(set(std::move(hook))) {}
    ~HookScope() { set_(std::move(saved_)); }
    HookScope(const HookScope&) = delete;
    HookScope& operator=(const HookScope&) = delete;

private:
    Setter set_;
    Hook saved_;
};

template <class Hook, class F>
HookScope(Hook (*)(Hook), F) -> HookScope<Hook>;

}  // namespace TestSupport

// A sanitized build's options (scripts/sanitize.sh: no leak report, for the
// libraries' own at exit) hold for every program a test starts, before the
// options the test gives it (the later ones win).
#pragma once
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace TestSupport {

// env: a child's environment as "NAME=value" entries, this process's
// sanitizer options put in or before the ones it gives.
inline void keepSanitizerOptions(std::vector<std::string>& env) {
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
        const char* outer = std::getenv(name);
        if (!outer || !*outer) continue;
        const std::string key = std::string(name) + "=";
        const auto given = std::find_if(env.begin(), env.end(), [&](const std::string& e) { return e.starts_with(key); });
        if (given == env.end()) env.push_back(key + outer);
        else *given = key + outer + ":" + given->substr(key.size());
    }
}

}  // namespace TestSupport

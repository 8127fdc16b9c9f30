// The environment that preloads the lock-refusing shim into a program
// (lock_refusal_shim.cpp: a home whose file system refuses locks), as
// preload_shim.h preloads any shim. Empty, with why, where its folder's
// path cannot be carried.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "support/preload_shim.h"

namespace TestSupport {

inline std::vector<std::string> preloadLockRefusal(const std::filesystem::path& shim, std::string& why) {
    return preloadShim(shim, why);
}

}  // namespace TestSupport

// The environment that preloads a test's shim library into a program: the
// shim by its name alone, found in its folder through the library path,
// since the loader parts LD_PRELOAD at blanks and colons (a folder such as
// "fresh clone ü" would be lost) and LD_LIBRARY_PATH only at colons and
// semicolons. A sanitized program lets a library come before its runtime.
// Empty, with why, where the folder's path holds either.
#pragma once
#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <vector>

namespace TestSupport {

// A knob or count a shim preloaded into this process holds, by its name;
// null where the shim is not in the process.
template <class T>
T* shimSymbol(const char* name) {
    return static_cast<T*>(::dlsym(RTLD_DEFAULT, name));
}

// Shims of one folder preloaded together: the first one's calls come first,
// each passing on to the next.
inline std::vector<std::string> preloadShims(const std::vector<std::filesystem::path>& shims, std::string& why) {
    const std::string folder = shims.front().parent_path().string();
    if (folder.find_first_of(":;") != std::string::npos) {
        why = "the shim's folder " + folder + " holds a colon or a semicolon, which the loader's library path cannot carry";
        return {};
    }
    std::string names;
    for (const std::filesystem::path& shim : shims) {
        if (shim.parent_path() != shims.front().parent_path()) {
            why = "the shims " + shims.front().string() + " and " + shim.string() + " are built in different folders";
            return {};
        }
        names += (names.empty() ? "" : " ") + shim.filename().string();
    }
    return {"LD_LIBRARY_PATH=" + folder, "LD_PRELOAD=" + names};
}

inline std::vector<std::string> preloadShim(const std::filesystem::path& shim, std::string& why) {
    return preloadShims({shim}, why);
}

}  // namespace TestSupport

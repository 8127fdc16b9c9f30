#include "platform/vendor/binder.h"

#include <dlfcn.h>

#include <array>
#include <system_error>

namespace Vendor {
namespace {

constexpr std::size_t kSdkCount = 5;

struct Bound {
    std::filesystem::path folder;  // empty: the default
    std::array<void*, kSdkCount> handles{};
};

Bound& bound() {
    static Bound b;
    return b;
}

std::size_t indexOf(Sdk sdk) { return static_cast<std::size_t>(sdk); }

void dropAll() {
    for (auto& h : bound().handles) {
        if (h) dlclose(h);
        h = nullptr;
    }
}

}  // namespace

BindError::BindError(Sdk sdk, std::string symbol, const std::string& detail)
    : std::runtime_error(detail), sdk_(sdk), symbol_(std::move(symbol)) {
    brief_ = symbol_.empty() ? "The vendor library '" + std::string(libraryName(sdk)) + "' cannot be loaded."
                             : "The function '" + symbol_ + "' cannot be found in the vendor library '" +
                                   libraryName(sdk) + "'.";
}

const char* libraryName(Sdk sdk) {
    switch (sdk) {
        case Sdk::I1Pro: return "i1Pro";
        case Sdk::I1Pro3: return "i1Pro3";
        case Sdk::I1d3: return "i1d3SDK";
        case Sdk::Spyder5: return "dccmtr";
        case Sdk::SpyderX: return "dcxmtr";
    }
    return "";
}

std::filesystem::path executableFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path(ec);
    return exe.parent_path();
}

std::filesystem::path folder() {
    return bound().folder.empty() ? executableFolder() / "vendor" : bound().folder;
}

void setFolder(const std::filesystem::path& path) {
    if (path == bound().folder) return;
    dropAll();
    bound().folder = path;
}

std::filesystem::path libraryPath(Sdk sdk) { return folder() / (std::string(libraryName(sdk)) + ".so"); }

void* resolve(Sdk sdk, const char* symbol) {
    void*& handle = bound().handles[indexOf(sdk)];
    if (!handle) {
        const std::string path = libraryPath(sdk).string();
        handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            throw BindError(sdk, {}, why ? why : path);
        }
    }
    dlerror();
    void* fn = dlsym(handle, symbol);
    if (!fn) throw BindError(sdk, symbol, std::string(symbol) + " not found in " + libraryPath(sdk).string());
    return fn;
}

}  // namespace Vendor

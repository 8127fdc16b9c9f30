#include "instruments/display/system_queries.h"

#include <dlfcn.h>

#include <cmath>

namespace SystemQueries {

double appKitVersionNumberFrom(const char* library) {
    // Lazy binding with global symbols; the handle is never closed.
    void* handle = dlopen(library, RTLD_LAZY | RTLD_GLOBAL);
    if (!handle) return 0;
    const void* address = dlsym(handle, "NSAppKitVersionNumber");
    if (!address) return 0;
    return std::floor(*static_cast<const double*>(address));
}

}  // namespace SystemQueries

namespace GlobalVariables {

double appKitVersionNumber() {
    return SystemQueries::appKitVersionNumberFrom("/System/Library/Frameworks/AppKit.framework/AppKit");
}

}  // namespace GlobalVariables

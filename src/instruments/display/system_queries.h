// The version of the system's AppKit, which the ISO 3664 report printers ask
// to choose their resolution (600 dpi up to 1138, 300 above).
#pragma once

namespace GlobalVariables {

// NSAppKitVersionNumber of "/System/Library/Frameworks/AppKit.framework/AppKit",
// rounded down; 0 when the library or the symbol cannot be found (always so
// on a system without AppKit, which then counts as the oldest).
double appKitVersionNumber();

}  // namespace GlobalVariables

namespace SystemQueries {

// The same query on another library file (tests).
double appKitVersionNumberFrom(const char* library);

}  // namespace SystemQueries

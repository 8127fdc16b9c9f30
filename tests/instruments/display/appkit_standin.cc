// A library that exports the AppKit version symbol, for the version query's test.
extern "C" {
__attribute__((visibility("default"))) double NSAppKitVersionNumber = 2299.7;
}

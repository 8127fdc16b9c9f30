// Run-time binding of the vendor instrument libraries. Each vendor SDK is one
// shared library named after it in the vendor folder beside the executable;
// a function is looked up by name at each call. The library itself stays
// loaded once bound, so the SDK keeps its own state between calls. A library
// or function that cannot be found raises BindError at that call.
#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Vendor {

enum class Sdk { I1Pro, I1Pro3, I1d3, Spyder5, SpyderX };

// The SDK's own name, which is also its file name without ".so":
// "i1Pro", "i1Pro3", "i1d3SDK", "dccmtr", "dcxmtr".
const char* libraryName(Sdk sdk);

// The folder of the running executable.
std::filesystem::path executableFolder();

// The vendor folder: "vendor" beside the executable unless set. Setting it
// (tests point it at their stand-ins) drops the libraries bound so far.
std::filesystem::path folder();
void setFolder(const std::filesystem::path& path);  // empty: back to the default

std::filesystem::path libraryPath(Sdk sdk);

class BindError : public std::runtime_error {
public:
    BindError(Sdk sdk, std::string symbol, const std::string& detail);
    Sdk sdk() const { return sdk_; }
    const std::string& symbol() const { return symbol_; }  // empty: the library itself
    // One sentence for the user, naming the library or function but no path.
    const std::string& brief() const { return brief_; }

private:
    Sdk sdk_;
    std::string symbol_;
    std::string brief_;
};

// Loads the library when it is not bound yet and looks the function up now.
void* resolve(Sdk sdk, const char* symbol);

template <class Fn>
Fn* bind(Sdk sdk, const char* symbol) {
    return reinterpret_cast<Fn*>(resolve(sdk, symbol));
}

}  // namespace Vendor

// The error number that failure texts show for an exception.
#pragma once
#include <exception>
#include <system_error>

namespace Errors {

// The code of a std::system_error, else 0.
inline int errorNumber(const std::exception& e) {
    if (const auto* se = dynamic_cast<const std::system_error*>(&e)) return se->code().value();
    return 0;
}

}  // namespace Errors

#include "app/exception_text.h"

#include <cstdio>
#include <system_error>

#include "platform/message_service.h"

namespace Errors {

std::string exceptionReport(const std::string& headline, const std::exception& e) {
    return headline + "\n" + e.what() + " Error No.: " + std::to_string(errorNumber(e)) + "\n" +
           "Please contact Orvanel for help.";
}

std::string unknownExceptionReport(const std::string& headline) {
    return headline + "\n" + " Error No.: 0\nPlease contact Orvanel for help.";
}

void showReport(const std::string& text) noexcept {
    try {
        Messages::show(text);
    } catch (...) {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
}

}  // namespace Errors

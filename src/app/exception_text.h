// The exception texts that every event-handler boundary shows, and the guard
// that keeps an exception from leaving a Qt event handler.
#pragma once
#include <exception>
#include <string>
#include <utility>

#include "platform/error_number.h"

namespace Errors {

// Headline of a handler boundary that has no text of its own.
inline constexpr const char* kHandlerHeadline = "(Exception error) An Exception error occured.";

// headline, a line end, the exception's message, " Error No.: " and the
// number, a line end and "Please contact Orvanel for help.".
std::string exceptionReport(const std::string& headline, const std::exception& e);

// The same for an exception that is no std::exception (empty message, number 0).
std::string unknownExceptionReport(const std::string& headline);

// Shows a report; never throws (a failing message box is written to stderr).
void showReport(const std::string& text) noexcept;

// Runs f; an exception it raises is shown through the message service with
// the headline. Returns false when f raised one.
template <class F>
bool guarded(const std::string& headline, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        showReport(exceptionReport(headline, e));
    } catch (...) {
        showReport(unknownExceptionReport(headline));
    }
    return false;
}

// A slot for a control's signal that runs f under the handler guard; the
// signal's arguments are not passed on.
template <class F>
auto guardedSlot(F&& f) {
    return [f = std::forward<F>(f)](auto&&...) { guarded(kHandlerHeadline, [&] { f(); }); };
}

}  // namespace Errors

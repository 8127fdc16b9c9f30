// The locale of one test run: C.UTF-8, the locale the tests are written
// for and the one CTest gives each test (its ENVIRONMENT), also where a test
// executable is run by hand from a German or Turkish session (numbers with
// a decimal comma, the system's reasons in its language, a dotless i). Set
// before the application reads it, and inherited by the programs the run
// starts; a test that needs another locale sets it for itself
// (locale_scope.h, ctype_locale.h).
#pragma once
#include <stdlib.h>

namespace TestSupport {

inline void pinRunLocale() { ::setenv("LC_ALL", "C.UTF-8", 1); }

}  // namespace TestSupport

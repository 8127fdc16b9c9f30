// The AT-SPI state bits a test reads from an object's state set
// (`AtspiClient::states`: GetState's two 32-bit words as one 64-bit set),
// numbered as the AT-SPI interface numbers its states (AtspiStateType). They
// are written out here, apart from the program's own table, so that a test
// checks what the program says against the protocol a screen reader reads.
//
// A namespace of their own, so that a file brings them in by name
// (`using namespace TestSupport::AtspiState;`) and a file with a `kEditable`
// or `kChecked` of its own meaning stays as it is.
#pragma once
#include <cstdint>

namespace TestSupport::AtspiState {

constexpr std::uint64_t kActive = std::uint64_t(1) << 1;      // ATSPI_STATE_ACTIVE
constexpr std::uint64_t kChecked = std::uint64_t(1) << 4;     // ATSPI_STATE_CHECKED
constexpr std::uint64_t kEditable = std::uint64_t(1) << 7;    // ATSPI_STATE_EDITABLE
constexpr std::uint64_t kEnabled = std::uint64_t(1) << 8;     // ATSPI_STATE_ENABLED
constexpr std::uint64_t kFocusable = std::uint64_t(1) << 11;  // ATSPI_STATE_FOCUSABLE
constexpr std::uint64_t kFocused = std::uint64_t(1) << 12;    // ATSPI_STATE_FOCUSED
constexpr std::uint64_t kSelected = std::uint64_t(1) << 23;   // ATSPI_STATE_SELECTED
constexpr std::uint64_t kShowing = std::uint64_t(1) << 25;    // ATSPI_STATE_SHOWING
constexpr std::uint64_t kVisible = std::uint64_t(1) << 30;    // ATSPI_STATE_VISIBLE

}  // namespace TestSupport::AtspiState

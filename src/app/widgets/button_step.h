// A push button whose click changes what the person edits (a Get, an
// Apply, a Use that writes boxes) makes that click one step of its window's
// history, its handler guarded as every control's is.
#pragma once
#include <QAbstractButton>
#include <utility>

#include "app/exception_text.h"
#include "app/widgets/window_history.h"

namespace ButtonStep {

template <class F>
void onClick(QAbstractButton* button, F handler) {
    QObject::connect(button, &QAbstractButton::clicked, button, [button, handler = std::move(handler)] {
        WindowHistory::of(button).step(button, [&] { Errors::guarded(Errors::kHandlerHeadline, handler); });
    });
}

}  // namespace ButtonStep

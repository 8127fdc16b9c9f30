// A box given the keys as a person's click gives them, in its active window,
// and its whole text typed over: the walk tests' way into a box.
#pragma once
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "app/app_fixture.h"
#include "support/desktop_keys.h"
#include "support/focus_keys.h"

namespace WalkSupport {

inline void focusAsClicked(QWidget* box) {
    QWidget* w = box->window();
    EXPECT_TRUE(TestSupport::activateAsManagerDoes(*w));
    box->setFocus(Qt::MouseFocusReason);
    AppTestSupport::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), box);
}

inline void typeOver(QLineEdit* box, const QString& keys) {
    ASSERT_NO_FATAL_FAILURE(focusAsClicked(box));
    box->selectAll();
    TestSupport::typeText(*box, keys);
}

}  // namespace WalkSupport

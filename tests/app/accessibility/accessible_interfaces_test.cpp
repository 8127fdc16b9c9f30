// Which interface the framework finds for a control: the kit's for every
// class the kit's table names, also through a subclass the table does not
// name, and the framework's own for any other class and where the kit's
// maker declines (a canvas with no press).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>
#include <memory>

#include "app/accessibility/accessible_text.h"
#include "app/widgets/canvas.h"
#include "app/widgets/label.h"
#include "app/widgets/picture_canvas.h"
#include "app/widgets/text_field.h"
#include "app/widgets/up_down_arrows.h"

namespace {

TEST(AccessibleInterfaceTable, EachControlGetsTheKitsInterfaceOrTheFrameworksOwn) {
    auto window = std::make_unique<QWidget>();
    auto* pressed = new Canvas(window.get());
    pressed->Press = [] {};
    auto* picture = new PictureCanvas(window.get());
    picture->Press = [] {};
    auto* unpressed = new Canvas(window.get());
    auto* arrows = new UpDownArrows(window.get());
    arrows->value = [] { return UpDownArrows::Figure{2, 1, 5}; };
    auto* plain = new QWidget(window.get());
    const QAccessible::Role plainRole = QAccessible::queryAccessibleInterface(plain)->role();

    const QStringList press{QAccessibleActionInterface::pressAction()};
    const QStringList steps{QAccessibleActionInterface::increaseAction(), QAccessibleActionInterface::decreaseAction()};
    struct Case {
        const char* what;
        QWidget* widget;
        QAccessible::Role role;
        QStringList actions;
    };
    const Case cases[] = {
        {"a canvas with a press", pressed, QAccessible::Button, press},
        {"a picture canvas with a press, by its base's row", picture, QAccessible::Button, press},
        {"a canvas with no press: the framework's own", unpressed, plainRole, {}},
        {"up-down arrows", arrows, QAccessible::SpinBox, steps},
        {"a plain widget", plain, plainRole, {}},
    };
    for (const Case& c : cases) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(c.widget);
        ASSERT_NE(face, nullptr) << c.what;
        EXPECT_EQ(face->role(), c.role) << c.what;
        QAccessibleActionInterface* actions = face->actionInterface();
        EXPECT_EQ(actions ? actions->actionNames() : QStringList(), c.actions) << c.what;
    }
    QAccessibleValueInterface* figure = QAccessible::queryAccessibleInterface(arrows)->valueInterface();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->currentValue().toDouble(), 2);
    EXPECT_EQ(figure->maximumValue().toDouble(), 5);
}

// The kit answers for the text of every line edit and text area and of its
// own labels, not of the framework's plain labels.
TEST(AccessibleInterfaceTable, TextsAreTheKitsByTheirExactClass) {
    auto window = std::make_unique<QWidget>();
    struct Case {
        const char* what;
        QWidget* widget;
        bool kits;
    };
    const Case cases[] = {
        {"a text field, by its line edit's row", new TextField(window.get()), true},
        {"a text area", new QPlainTextEdit(QStringLiteral("Notes"), window.get()), true},
        {"a kit label", new Label(QStringLiteral("27.5"), window.get()), true},
        {"a framework label", new QLabel(QStringLiteral("27.5"), window.get()), false},
        {"a plain widget", new QWidget(window.get()), false},
    };
    for (const Case& c : cases) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(c.widget);
        ASSERT_NE(face, nullptr) << c.what;
        EXPECT_EQ(AccessibleText::rangeExtents(*face, 0, 1).has_value(), c.kits) << c.what;
    }
}

}  // namespace

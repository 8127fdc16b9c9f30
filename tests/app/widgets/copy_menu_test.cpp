// The shared copy menu of result areas.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMenu>

#include "app/widgets/copy_menu.h"

namespace {

TEST(CopyMenu, ChosenItemReplacesTheClipboardWithItsText) {
    QApplication::clipboard()->setText(QStringLiteral("before"));
    CopyMenu copy;
    QMenu menu;
    QAction* cells = copy.add(menu, QStringLiteral("Copy cells"), [] { return QStringLiteral("a\tb"); });
    QAction* empty = copy.add(menu, QStringLiteral("Copy nothing"), [] { return QString(); });
    QAction* none = copy.addNoData(menu);
    EXPECT_EQ(none->text(), QStringLiteral("(no data to copy)"));

    EXPECT_FALSE(copy.choose(none));
    EXPECT_FALSE(copy.choose(empty));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
    EXPECT_TRUE(copy.choose(cells));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("a\tb"));
}

TEST(CopyMenu, JoinsFieldsWithTabsWithoutLeadingWhiteSpace) {
    EXPECT_EQ(CopyMenu::joinFields({QStringLiteral("  x"), QStringLiteral("y"), QString()}), QStringLiteral("x\ty\t"));
    EXPECT_EQ(CopyMenu::joinFields({}), QString());
    // Only the leading white space goes; inner blanks stay.
    EXPECT_EQ(CopyMenu::joinFields({QStringLiteral("a"), QStringLiteral(" b")}), QStringLiteral("a\t b"));
}

TEST(CopyMenu, ForgetsTheItemsOfADestroyedMenu) {
    CopyMenu copy;
    QAction* item = nullptr;
    {
        QMenu menu;
        item = copy.add(menu, QStringLiteral("x"), [] { return QStringLiteral("x"); });
    }
    EXPECT_FALSE(copy.choose(item));
}

}  // namespace

// The kit's text area of several lines at a length limit: a typed key, a
// commit and a paste that do not fit are refused whole (a paste stops at the
// first character that does not fit), a line break counts one place, and a
// text written by code keeps the whole characters that fit, an emoji before
// an Indic letter too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "app/widgets/text_area.h"
#include "kit_support.h"
#include "support/desktop_keys.h"
#include "support/input_method.h"
#include "support/surrogate_pairs.h"

namespace {

using TestSupport::kEmoji;

TEST(TextArea, ALimitKeepsWholeCharacters) {
    KitTest::Host host;
    TextArea area(&host);
    area.setGeometry(10, 10, 200, 80);
    area.show();
    area.setFocus();
    area.setLimitText(6);
    QTest::keyClicks(&area, "abcd");
    QApplication::clipboard()->setText(QStringLiteral("x") + kEmoji + QStringLiteral("y"));
    TestSupport::ctrlKey(&area, Qt::Key_V);
    EXPECT_EQ(area.Text(), "abcdx") << "the paste stops at the emoji";
    const auto emojiKey = [&area] { QTest::sendKeyEvent(QTest::Click, &area, Qt::Key_unknown, kEmoji, Qt::NoModifier); };
    emojiKey();
    TestSupport::commit(&area, kEmoji + QStringLiteral("z"));
    EXPECT_EQ(area.Text(), "abcdx") << "by a key and by a commit, which stops there too";
    QTest::keyClick(&area, Qt::Key_Backspace);
    emojiKey();
    EXPECT_EQ(area.Text(), "abcd" + kEmoji);

    const QString emojiKa = kEmoji + QStringLiteral("\u0915");
    area.setText("ab" + emojiKa);
    EXPECT_EQ(area.Text(), "ab" + emojiKa) << "five places of six";
    area.setLimitText(3);
    EXPECT_EQ(area.Text(), "ab") << "the emoji before the letter goes whole";
    area.setText(QStringLiteral("a"));
    TestSupport::ctrlKey(&area, Qt::Key_End);
    TestSupport::press(area, TestSupport::kReturn);
    QTest::keyClicks(&area, "bc");
    EXPECT_EQ(area.Text(), "a\nb") << "a line break is one place";
    area.setLimitText(0);
    area.setText(QString(40000, QLatin1Char('n')));
    EXPECT_EQ(area.Text().size(), 40000) << "no limit";
}

}  // namespace

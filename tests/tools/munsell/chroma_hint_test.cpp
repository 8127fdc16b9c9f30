// A chroma above what its hue family allows is cut to the family's most and
// says "MAX for" the family, by every road that cuts it: keys, the arrows
// and a change of family; a paste of such a chroma is refused whole (a
// paste is the pasted number or nothing), a chroma at the limit itself is no
// cut, and the next change that cuts nothing takes the hint away.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <functional>

#include "munsell_fixture.h"
#include "support/control_clicks.h"
#include "support/desktop_keys.h"

namespace {

using MunsellTest::Fixture;
using TestSupport::press;

// Mended fault: a chroma typed above the family's most ("40" in 5YR 5, "50"
// in 5PB 5) was cut without the hint, and the chroma arrow held at the most
// said nothing either.
TEST_F(Fixture, EveryCutChromaSaysMaxForItsFamily) {
    Munsell& w = window();
    w.show();
    TextField* chroma = w.HVCbox[2];
    const auto typeOver = [chroma](const char* keys) {
        chroma->setFocus();
        press(*chroma, TestSupport::kSelectAll);
        QTest::keyClicks(chroma, QString::fromLatin1(keys));
    };
    const auto pasteOver = [chroma](const char* clip) {
        QApplication::clipboard()->setText(QString::fromLatin1(clip));
        chroma->setFocus();
        press(*chroma, TestSupport::kSelectAll);
        press(*chroma, TestSupport::kPaste);
    };
    const struct {
        const char* road;
        const char* family;
        const char* before;  // the chroma box's text first
        std::function<void()> act;
        const char* shown;
        const char* hint;
    } cases[] = {
        {"keys 40 in YR", "YR", "10.0", [&] { typeOver("40"); }, "24.0", "MAX for YR"},
        {"keys 50 in PB", "PB", "10.0", [&] { typeOver("50"); }, "44.0", "MAX for PB"},
        {"a digit after the most", "PB", "44.0",
         [&] {
             chroma->setFocus();
             chroma->setCursorPosition(4);
             QTest::keyClicks(chroma, QStringLiteral("5"));
         },
         "44.0", "MAX for PB"},
        {"paste 40 in YR: refused", "YR", "10.0", [&] { pasteOver("40"); }, "10.0", ""},
        {"paste 50 over the most: refused", "PB", "44.0", [&] { pasteOver("50"); }, "44.0", ""},
        {"paste 24 in YR", "YR", "10.0", [&] { pasteOver("24"); }, "24", ""},
        {"arrow up at the most", "YR", "24.0", [&] { TestSupport::clickArrow(*w.HVCarrows[2], true); }, "24.0",
         "MAX for YR"},
        {"arrow up to the most", "PB", "43.9", [&] { TestSupport::clickArrow(*w.HVCarrows[2], true); }, "44.0", ""},
        {"family PB to YR", "PB", "40.0", [&] { w.HueMenu->setListIndex(w.HueMenu->findText("YR")); }, "24.0",
         "MAX for YR"},
        {"keys to the most itself", "PB", "10.0", [&] { typeOver("44"); }, "44", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        w.HueMenu->setListIndex(w.HueMenu->findText(QString::fromLatin1(c.family)));
        w.HVCbox[0]->setText(QStringLiteral("5"));
        w.HVCbox[1]->setText(QStringLiteral("5"));
        chroma->setText(QString::fromLatin1(c.before));
        ASSERT_EQ(w.NaC_label[3]->text(), QString());
        c.act();
        EXPECT_EQ(chroma->Text().toStdString(), c.shown);
        EXPECT_EQ(w.NaC_label[3]->text().toStdString(), c.hint);
        // A key that cuts nothing ends the hint, also after a cut that left
        // the box as it was (no change read that cut).
        typeOver("3");
        EXPECT_EQ(chroma->Text().toStdString(), "3");
        EXPECT_EQ(w.NaC_label[3]->text().toStdString(), "");
    }
}

}  // namespace

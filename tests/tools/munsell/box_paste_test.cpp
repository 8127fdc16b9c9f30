// A paste into the R, G and B boxes (three characters each) is typed key by
// key, through a real Ctrl+V: it gives what typing the same text gives.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "munsell_fixture.h"
#include "support/desktop_keys.h"

namespace {

using MunsellTest::Fixture;

class MunsellPasteTest : public Fixture {};

TEST_F(MunsellPasteTest, PasteInTheRGBBoxesGivesWhatTypingGives) {
    Munsell& w = window();
    w.show();
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {{"0.25", "025"}, {"12.34", "123"}, {"7a9", "79"}, {"42\n", "42"}};
    for (int i = 0; i < 3; ++i)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.text) + " in box " + std::to_string(i));
            TextField* box = w.RGBbox[i];
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, QString::fromLatin1(c.text).trimmed());
            const QString typed = box->text();
            const QString hvc = w.HVC1out[0]->text() + w.HVC1out[1]->text() + w.HVC1out[2]->text();
            box->setText(QStringLiteral("1"));
            QApplication::clipboard()->setText(QString::fromLatin1(c.text));
            box->selectAll();
            TestSupport::ctrlKey(box, Qt::Key_V);
            EXPECT_EQ(box->text(), typed);
            EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
            EXPECT_EQ(w.HVC1out[0]->text() + w.HVC1out[1]->text() + w.HVC1out[2]->text(), hvc)
                << "the notation of the pasted colour is the typed one's";
        }
}

}  // namespace

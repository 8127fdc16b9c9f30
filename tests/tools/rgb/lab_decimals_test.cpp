// Digits typed past the decimals that an L*a*b* / L*u*v* box shows are
// refused, through real key events in every box of both sides and both
// entry formats: what the box shows is what was typed, cut, never a
// rounding of its own rounded text; a paste of such digits is refused whole.
#include <QClipboard>

#include "controller_fixture.h"
#include "support/desktop_keys.h"

namespace {

using RgbWindowTest::ControllerFixture;
namespace GV = GlobalVariables;

class LabDecimals : public ControllerFixture {
protected:
    // Ctrl+A, then the keys one by one, as a person types them.
    static void typeOver(TextField* box, const QString& keys) {
        box->setFocus();
        TestSupport::press(*box, TestSupport::kSelectAll);
        for (const QChar k : keys) QTest::keyClicks(box, QString(k));
    }
    static void pasteOver(TextField* box, const QString& clip) {
        QApplication::clipboard()->setText(clip);
        box->setFocus();
        TestSupport::press(*box, TestSupport::kSelectAll);
        TestSupport::press(*box, TestSupport::kPaste);
    }
};

TEST_F(LabDecimals, TypedDigitsPastTheShownDecimalsAreRefused) {
    Window1& w = window();
    w.Show();
    w.Sp1LabIn->setValue(true);
    w.Sp2LabIn->setValue(true);
    const struct {
        const char* keys;
        const char* shown;
    } cases[] = {
        {"0.0049", "0.00"}, {"0.0099", "0.00"}, {"0.3777", "0.37"}, {"1.2345", "1.23"},
        {"12.345", "12.3"}, {"99.99", "99.9"},  {"9.999", "9.99"},
    };
    for (const int format : {0, 1}) {  // L*a*b*, L*u*v*
        w.Sp1LabList->setListIndex(format);
        w.Sp2LabList->setListIndex(format);
        for (int i = 0; i < 6; ++i)
            for (const auto& c : cases) {
                SCOPED_TRACE(std::string(c.keys) + " in box " + std::to_string(i) + " format " + std::to_string(format));
                typeOver(w.LabBox[i], QString::fromLatin1(c.keys));
                EXPECT_EQ(w.LabBox[i]->text().toStdString(), c.shown);
                w.LabBox[i]->setText(QStringLiteral("5.00"));
                pasteOver(w.LabBox[i], QString::fromLatin1(c.keys));
                EXPECT_EQ(w.LabBox[i]->text().toStdString(), "5.00") << "pasted: refused";
            }
    }
    // a*: negative values, a long paste, and a value cut to its limit stays.
    TextField* a = w.LabBox[1];
    w.Sp1LabList->setListIndex(0);
    typeOver(a, "-1.2345");
    EXPECT_EQ(a->text().toStdString(), "-1.23");
    pasteOver(a, "0.3777777777777777777777");
    EXPECT_EQ(a->text().toStdString(), "-1.23") << "refused, not run to the maximum";
    typeOver(a, "199.99");
    EXPECT_EQ(a->text().toStdString(), "199.");
    typeOver(a, "250.5");
    EXPECT_EQ(a->text().toStdString(), "200");
    a->finishEditing();
    EXPECT_EQ(a->text().toStdString(), "200.") << "the format, when the editing ends";
}

// A value written by the program is still rounded into the box's format.
TEST_F(LabDecimals, ProgramWritesAreRounded) {
    Window1& w = window();
    w.Show();
    w.Sp1LabIn->setValue(true);
    w.LabBox[1]->writeText(QStringLiteral("0.377"));
    EXPECT_EQ(w.LabBox[1]->text().toStdString(), ".38");
}

}  // namespace

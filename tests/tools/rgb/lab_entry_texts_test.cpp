// The texts of the L*a*b* / L*u*v* boxes when a side begins to take that
// entry, through real key events: with the entry off the boxes show the
// display's rounding ("100", ".00"); ticking the entry shows each in the
// box's own format ("100.", "0.00"), so that the text is one its check keeps
// and an undo gives back what the box showed before the edit.
#include "controller_fixture.h"
#include "support/desktop_keys.h"

namespace {

using RgbWindowTest::ControllerFixture;
using namespace TestSupport;
namespace GV = GlobalVariables;

const Keystroke kCut{Qt::Key_X, Qt::ControlModifier, QString(QChar(24)), "Ctrl+X"};
const Keystroke kUndo{Qt::Key_Z, Qt::ControlModifier, QString(QChar(26)), "Ctrl+Z"};
const Keystroke kRedo{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(26)), "Ctrl+Shift+Z"};

class LabEntryTexts : public ControllerFixture {
protected:
    static void click(QWidget* w) {
        QTest::mouseClick(w, Qt::LeftButton);
        QApplication::processEvents();
    }
    // Ctrl+A and the keys one by one, as a person types them.
    static void typeOver(TextField* box, const QString& keys) {
        box->setFocus(Qt::MouseFocusReason);
        press(*box, kSelectAll);
        for (const QChar k : keys) QTest::keyClicks(box, QString(k));
    }
};

TEST_F(LabEntryTexts, TickingTheEntryShowsTheBoxFormatAndUndoGivesItBack) {
    Window1& w = window();
    w.Show();
    // White on side 1: L* 100, the other two near 0.
    for (int i = 0; i < 3; ++i) {
        typeOver(w.RGBboxSp1[i], QStringLiteral("255"));
        press(*w.RGBboxSp1[i], kTab);
    }
    int zeros = 0;
    for (const int format : {0, 1}) {  // L*a*b*, L*u*v*
        SCOPED_TRACE(format == 0 ? "L*a*b*" : "L*u*v*");
        w.Sp1LabList->setListIndex(format);
        ASSERT_FALSE(w.Sp1LabIn->Value());
        // The entry off: the display's rounding ("100", ".00" for a value near 0).
        QString displayed[3];
        for (int i = 0; i < 3; ++i) displayed[i] = w.LabBox[i]->text();
        EXPECT_EQ(displayed[0].toStdString(), "100");
        const auto values = format == 0 ? GV::Lab[0] : GV::Luv[0];

        click(w.Sp1LabIn);
        ASSERT_TRUE(w.Sp1LabIn->Value());
        EXPECT_EQ(GV::GObutton[0], 0) << "ticking arms nothing";
        EXPECT_EQ(format == 0 ? GV::Lab[0] : GV::Luv[0], values) << "the values stay";
        EXPECT_EQ(w.LabBox[0]->text().toStdString(), "100.");
        for (int i = 1; i < 3; ++i)
            if (QString(displayed[i]).remove('-') == ".00") {
                ++zeros;
                EXPECT_EQ(QString(w.LabBox[i]->text()).remove('-').toStdString(), "0.00");
            }

        for (int i = 0; i < 3; ++i) {
            TextField* box = w.LabBox[i];
            SCOPED_TRACE("box " + std::to_string(i));
            const QString shown = box->text();
            // Cut the whole text, then undo and redo: back and forth to the texts shown.
            box->setFocus(Qt::MouseFocusReason);
            press(*box, kSelectAll);
            press(*box, kCut);
            const QString cut = box->text();
            press(*box, kUndo);
            EXPECT_EQ(box->text(), shown) << "one Ctrl+Z after the cut";
            press(*box, kRedo);
            EXPECT_EQ(box->text(), cut);
            press(*box, kUndo);
            EXPECT_EQ(box->text(), shown) << "undo after redo";
            // The text shown, and the display's text, typed key by key, read as
            // shown when the editing ends.
            typeOver(box, shown);
            EXPECT_EQ(box->text(), shown) << "typed again";
            typeOver(box, displayed[i]);
            EXPECT_EQ(box->text(), displayed[i]) << "shown as typed";
            box->finishEditing();
            EXPECT_EQ(box->text(), shown) << "the display's " << displayed[i].toStdString() << " typed";
        }
        w.GoButtonState(1, false);
        click(w.Sp1LabIn);  // off again: the display writes its own rounding
        ASSERT_FALSE(w.Sp1LabIn->Value());
    }
    EXPECT_GE(zeros, 1) << "a box showed a value near 0";
}

}  // namespace

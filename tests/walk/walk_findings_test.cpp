// Faults that the random edit walk found, each through real keys: what a
// deletion leaves stays as it stands until the box is left, and an undo of
// an older step lets the window derive what it shows from what it holds now.
#include <QApplication>
#include <QTest>
#include <cstring>

#include "app/widgets/text_field.h"
#include "support/desktop_keys.h"
#include "tools/graph/graph_window.h"
#include "tools/iso3664/iso3664_targets_dialog.h"
#include "tools/rgb/window1.h"
#include "tools/whiteness/whiteness_window.h"
#include "walk/box_focus.h"
#include "walk/walk_fixture.h"

using namespace AppTestSupport;
using namespace TestSupport;
using WalkSupport::focusAsClicked;
using WalkSupport::typeOver;

namespace {

class WalkFindings : public WalkSupport::Walk {
protected:
    void SetUp() override {
        Walk::SetUp();
        guard_.stop();  // the ISO 3664 targets dialog is shown on purpose, outside its modal run
    }
    static void homeDelete(QLineEdit* box) {
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, Qt::Key_Delete);
    }
};

// Deleting the first character: the text keeps what follows it (a leading
// blank, a leading zero) while the person edits, and the box's own form is
// written when it is left.
TEST_F(WalkFindings, WhatADeletionBringsToTheFrontStaysUntilTheBoxIsLeft) {
    Graph& g = Graph::instance();
    Whiteness& wh = Whiteness::instance();
    ISO_Targets& iso = ISO_Targets::instance();
    struct Case {
        const char* where;
        QLineEdit* box;
        const char* typed;
        const char* whileEditing;
        const char* left;
    };
    const Case cases[] = {
        {"Graph sample name", g.GraphSampleName[1], "a z", " z", "z"},
        {"UV filter name", wh.WhBackField, "a z", " z", "z"},
        {"ISO 3664 target size", iso.MonitorDim[0], "2071", "071", "71"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        ASSERT_NO_FATAL_FAILURE(typeOver(c.box, QString::fromLatin1(c.typed)));
        ASSERT_EQ(c.box->text(), QString::fromLatin1(c.typed));
        homeDelete(c.box);
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.whileEditing));
        press(*c.box, kTab);
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.left));
    }
    iso.hide();
}

// A character a name cannot hold, typed after blanks at its front, is
// refused: the text and the caret stay, so that the next key lands where the
// person typed it; the blanks go as the editing ends.
TEST_F(WalkFindings, ARefusedCharacterMovesNeitherTheTextNorTheCaret) {
    Graph& g = Graph::instance();
    Whiteness& wh = Whiteness::instance();
    struct Case {
        const char* where;
        QLineEdit* box;
        QChar refused;
    };
    const Case cases[] = {
        {"Graph sample name", g.GraphSampleName[1], u','},
        {"UV filter name", wh.WhBackField, u'/'},
    };
    for (const Case& c : cases) {
        for (const char* blanks : {"  ", " "}) {
            SCOPED_TRACE(std::string(c.where) + ", " + std::to_string(std::strlen(blanks)) + " blanks");
            ASSERT_NO_FATAL_FAILURE(typeOver(c.box, "Lamp"));
            press(*c.box, kTab);
            focusAsClicked(c.box);
            QTest::keyClick(c.box, Qt::Key_Home);
            QTest::keyClicks(c.box, QString::fromLatin1(blanks));
            const int beeps = AppTestSupport::beeps();
            QTest::keyClicks(c.box, QString(c.refused));
            EXPECT_EQ(AppTestSupport::beeps(), beeps + 1);
            EXPECT_EQ(c.box->text(), QString::fromLatin1(blanks) + "Lamp");
            EXPECT_EQ(c.box->cursorPosition(), int(std::strlen(blanks)));
            QTest::keyClicks(c.box, "X");
            EXPECT_EQ(c.box->text(), QString::fromLatin1(blanks) + "XLamp");
            press(*c.box, kTab);
            EXPECT_EQ(c.box->text(), "XLamp");
        }
        // Typed over a selection, the refused key leaves the selected text too.
        ASSERT_NO_FATAL_FAILURE(typeOver(c.box, "Lamp"));
        QTest::keyClick(c.box, Qt::Key_Home);
        QTest::keyClick(c.box, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClicks(c.box, QString(c.refused));
        EXPECT_EQ(c.box->text(), "Lamp");
        press(*c.box, kTab);
    }
}

// One history for the window: an older step is reached by undoing the later
// ones first, each giving back the boxes and the colour difference the
// window had then.
TEST_F(WalkFindings, AnOlderStepIsReachedByUndoingTheLaterOnes) {
    Window1& w = Window1::instance();
    w.Show();
    if (w.Sp1LabIn->Value()) w.Sp1LabIn->setValue(false);
    if (w.Sp2LabIn->Value()) w.Sp2LabIn->setValue(false);
    TextField* r2 = w.RGBboxSp2[0];
    TextField* r1 = w.RGBboxSp1[0];
    ASSERT_NO_FATAL_FAILURE(typeOver(r2, "12"));
    press(*r2, kTab);
    typeOver(r2, "200");
    press(*r2, kTab);
    const QString r1Before = r1->text(), deltaBefore = w.DeltaBox[0]->text();
    typeOver(r1, "40");  // the other side changes: the side-2 step is no longer the latest
    press(*r1, kTab);
    focusAsClicked(r2);
    ctrlKey(r2, Qt::Key_Z);
    EXPECT_EQ(r1->text(), r1Before) << "the later edit, undone first from any box";
    EXPECT_EQ(r2->text(), "200");
    EXPECT_EQ(w.DeltaBox[0]->text(), deltaBefore);
    ctrlKey(r2, Qt::Key_Z);
    ASSERT_EQ(r2->text(), "12");
    const QString undone = w.DeltaBox[0]->text();
    typeOver(r2, "12");  // the same value typed anew
    press(*r2, kTab);
    EXPECT_EQ(undone, w.DeltaBox[0]->text());
}

}  // namespace

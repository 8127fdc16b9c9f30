// The undo history of the program's boxes, through real key events and the
// Edit menu's own items: a typed number is one undo step whatever the box's
// check rewrote between its keys, Edit > Clear is one edit of the history as
// Delete is, and the report forms' texts, the notes too, step back and forth
// through the person's edits even where their check took a character out.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <functional>
#include <memory>

#include "app/menu_bar.h"
#include "app/widgets/text_area.h"
#include "app/widgets/text_field.h"
#include "support/desktop_keys.h"
#include "tools/cri/cri_report_selector.h"
#include "tools/density/density_window.h"
#include "tools/graph/graph_window.h"
#include "tools/iso3664/iso3664_report_form.h"
#include "tools/iso3664/iso3664_targets_dialog.h"
#include "tools/munsell/munsell_window.h"
#include "tools/rgb/window1.h"
#include "walk/box_focus.h"
#include "walk/walk_fixture.h"

using namespace AppTestSupport;
using namespace TestSupport;

namespace {

class EditHistory : public WalkSupport::Walk {
protected:
    static void focus(QWidget* box) { WalkSupport::focusAsClicked(box); }
    static void typeOver(QWidget* box, const QString& keys) {
        focus(box);
        ctrlKey(box, Qt::Key_A);
        QTest::keyClicks(box, keys);
    }
    static void undo(QWidget* box) { ctrlKey(box, Qt::Key_Z); }
    static void redo(QWidget* box) {
        press(*box, {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QString(QChar(26)), "Ctrl+Shift+Z"});
    }
    // The window with a hue family chosen (the neutral one takes no hue).
    static Munsell& munsell() {
        Munsell& m = Munsell::instance();
        m.HueMenu->setListIndex(0);
        return m;
    }
    static void menu(const char* item) {
        QAction* a = MenuBar1::instance().item(QString::fromLatin1(item));
        ASSERT_TRUE(a && a->isEnabled()) << item;
        a->trigger();
    }
};

// Type one number, Tab, type another over it: Ctrl+Z gives back the first
// as the box showed it, Ctrl+Shift+Z the second, and Edit > Undo the first.
TEST_F(EditHistory, ATypedNumberIsOneUndoStepInEveryWindow) {
    const struct {
        const char* box;
        std::function<TextField*()> open;
        const char* first;
        const char* second;
    } cases[] = {
        {"RGB vs RGB a*", [] {
             Window1& w = Window1::instance();
             w.Show();
             w.Sp1LabIn->setValue(true);
             return w.LabBox[1];
         }, "1.5", "2.5"},
        {"RGB vs RGB L* side 2", [] {
             Window1& w = Window1::instance();
             w.Show();
             w.Sp2LabIn->setValue(true);
             return w.LabBox[3];
         }, "17", "2.5"},
        {"Munsell L*", [] { return munsell().LabBox[0]; }, "1.7", "2.5"},
        {"Munsell a*", [] { return munsell().LabBox[1]; }, "1.7", "2.5"},
        {"Munsell b*", [] { return munsell().LabBox[2]; }, "1.7", "2.5"},
        {"Munsell H", [] { return munsell().HVCbox[0]; }, "1.7", "2.5"},
        {"Munsell V", [] { return munsell().HVCbox[1]; }, "1.7", "2.5"},
        {"Munsell C", [] { return munsell().HVCbox[2]; }, "1.7", "2.5"},
        {"Density n-factor", [] {
             Density& d = Density::instance();
             d.show();
             d.D_TestSel->setListIndex(1);
             d.D_EqSel->setListIndex(1);
             return d.D_nFactorIN;
         }, "1.7", "2.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        TextField* box = c.open();
        ASSERT_FALSE(box->ReadOnly());
        typeOver(box, QString::fromLatin1(c.first));
        press(*box, kTab);
        const QString first = box->text();  // in the box's format, written when it was left
        typeOver(box, QString::fromLatin1(c.second));
        const QString second = box->text();
        ASSERT_NE(first, second);
        undo(box);
        EXPECT_EQ(box->text(), first) << "the typed " << c.second << " is one step";
        redo(box);
        EXPECT_EQ(box->text(), second);
        menu("EditUndo");
        EXPECT_EQ(box->text(), first) << "Edit > Undo";
        redo(box);
        EXPECT_EQ(box->text(), second);
        closeAllWindows();
    }
}

// Edit > Clear is one edit: Ctrl+Z brings back the text before it, and the
// box's own check of the cleared text (an empty R box reads 0) stays undoable.
TEST_F(EditHistory, EditClearIsOneEditOfTheBoxsHistory) {
    Graph& g = Graph::instance();
    g.show();
    TextField* name = g.GraphSampleName[0];
    ASSERT_EQ(name->text(), "sample1");
    typeOver(name, "lampA");
    QTest::keyClick(name, Qt::Key_End);
    QTest::keyClicks(name, "xyz");
    for (int i = 0; i < 3; ++i) QTest::keyClick(name, Qt::Key_Left, Qt::ShiftModifier);
    ASSERT_EQ(name->selectedText(), "xyz");
    menu("EditClear");
    EXPECT_EQ(name->text(), "lampA");
    undo(name);
    EXPECT_EQ(name->text(), "lampAxyz");
    menu("EditUndo");
    EXPECT_EQ(name->text(), "sample1");
    redo(name);
    redo(name);
    EXPECT_EQ(name->text(), "lampA") << "redo reaches the Clear again";

    Window1& w = Window1::instance();
    w.Show();
    w.Sp1LabIn->setValue(false);  // the R'G'B' entry
    TextField* r = w.RGBboxSp1[0];
    ASSERT_FALSE(r->ReadOnly());
    const QString before = r->text();
    typeOver(r, "12");
    ASSERT_EQ(r->text(), "12");
    ctrlKey(r, Qt::Key_A);
    menu("EditClear");
    EXPECT_EQ(r->text(), "") << "the emptied box stays empty while the person edits";
    undo(r);
    EXPECT_EQ(r->text(), "12");
    menu("EditUndo");
    EXPECT_EQ(r->text(), before);
    redo(r);
    redo(r);
    EXPECT_EQ(r->text(), "");
}

// A key that the check rewrites and selects (an emptied name gets its
// default back, an emptied size reads 1, both selected) does not split the
// run: the typed text is one step back to the text before it.
TEST_F(EditHistory, ARunOfTypedKeysGoesOnThroughTheChecksSelectedDefault) {
    Graph& g = Graph::instance();
    g.show();
    TextField* name = g.GraphSampleName[1];
    ASSERT_EQ(name->text(), "sample2");
    typeOver(name, "lamp");
    typeOver(name, ",pk");
    EXPECT_EQ(name->text(), "pk") << "the comma is refused";
    undo(name);
    EXPECT_EQ(name->text(), "lamp") << "one Ctrl+Z, not the default between the keys";
    undo(name);
    EXPECT_EQ(name->text(), "sample2");
    redo(name);
    redo(name);
    EXPECT_EQ(name->text(), "pk");
    g.close();

    ISO_Targets& t = ISO_Targets::instance();
    // Shown outside its modal run, which the walk's guard would close at its next tick.
    t.hide();
    t.setWindowModality(Qt::NonModal);
    TextField* dim = t.MonitorDim[2];
    typeOver(dim, "9");
    typeOver(dim, "048");
    EXPECT_EQ(dim->text(), "048") << "as typed, until the box is left";
    undo(dim);
    EXPECT_EQ(dim->text(), "9");
    redo(dim);
    EXPECT_EQ(dim->text(), "048");
    t.close();
}

// The boxes of the dialogs, whose check rewrites a refused character or a
// cleared size: undo, then redo, give back the same texts.
TEST_F(EditHistory, UndoAndRedoInTheTargetSizesAndTheReportForms) {
    ISO_Targets& t = ISO_Targets::instance();
    // Shown outside its modal run, which the walk's guard would close at its next tick.
    t.hide();
    t.setWindowModality(Qt::NonModal);
    TextField* width = t.MonitorDim[0];
    typeOver(width, "1200");
    typeOver(width, "800");
    ctrlKey(width, Qt::Key_A);
    menu("EditClear");
    const QString cleared = width->text();
    EXPECT_NE(cleared, "800");
    undo(width);
    EXPECT_EQ(width->text(), "800");
    undo(width);
    EXPECT_EQ(width->text(), "1200");
    redo(width);
    EXPECT_EQ(width->text(), "800");
    redo(width);
    EXPECT_EQ(width->text(), cleared);
    t.close();

    bool cancelled = false;
    auto selector = std::make_unique<CRI_TM3018reports>(cancelled, [] { return std::optional<QString>(); });
    ISOReportForm& form = ISOReportForm::instance(ISOReportForm::Kind::Print);
    // Shown outside their modal run, which the walk's guard would close at its next tick.
    selector->setModal(false);
    form.setWindowModality(Qt::NonModal);
    for (QLineEdit* f : std::initializer_list<QLineEdit*>{selector->DataField[2], form.Fields[0]}) {
        EXPECT_TRUE(qobject_cast<TextField*>(f)) << "the kit's text field";
        SCOPED_TRACE(f->objectName().toStdString());
        typeOver(f, "Acme");
        typeOver(f, "Lamp \"A\"");
        EXPECT_EQ(f->text(), "Lamp A") << "the quotes are taken out";
        undo(f);
        EXPECT_EQ(f->text(), "Acme");
        redo(f);
        EXPECT_EQ(f->text(), "Lamp A");
        menu("EditUndo");
        EXPECT_EQ(f->text(), "Acme");
    }
    form.hide();

    // The notes, a text area of several lines, step through the dialog's one history.
    TextArea* notes = selector->NotesArea;
    EXPECT_FALSE(notes->isUndoRedoEnabled()) << "no history of its own";
    focus(notes);
    QTest::keyClicks(notes, "one");
    QTest::keyClick(notes, Qt::Key_Return);
    QTest::keyClicks(notes, "\"two\"");
    EXPECT_EQ(notes->Text(), "one\ntwo");
    QApplication::clipboard()->setText("\"3\"");
    ctrlKey(notes, Qt::Key_V);
    EXPECT_EQ(notes->Text(), "one\ntwo3");
    undo(notes);
    EXPECT_EQ(notes->Text(), "one\ntwo") << "the paste is one step";
    redo(notes);
    EXPECT_EQ(notes->Text(), "one\ntwo3");
    menu("EditUndo");
    EXPECT_EQ(notes->Text(), "one\ntwo");
    undo(notes);
    EXPECT_EQ(notes->Text(), "") << "the typing run, its line break too, is one step";
    EXPECT_EQ(selector->DataField[2]->text(), "Acme") << "the field's edits are older";
    redo(notes);
    redo(notes);
    EXPECT_EQ(notes->Text(), "one\ntwo3");
}

}  // namespace

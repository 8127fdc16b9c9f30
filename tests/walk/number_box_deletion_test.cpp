// Deleting in the decimal number boxes, through real keys: a BackSpace or
// Delete takes out what it takes out and nothing else, the box's format is
// written when the person leaves it or applies the value, and a deletion
// that would join digits past the box's limits is refused. Ticking the
// L*a*b* / L*u*v* entry keeps the values the colour has.
#include <QApplication>
#include <QTest>
#include <functional>

#include "app/widgets/text_field.h"
#include "platform/number_text.h"
#include "support/desktop_keys.h"
#include "tools/density/density_window.h"
#include "tools/munsell/munsell_window.h"
#include "tools/rgb/window1.h"
#include "walk/box_focus.h"
#include "walk/entry_modes.h"
#include "walk/walk_fixture.h"

using namespace AppTestSupport;
using namespace TestSupport;
using WalkSupport::focusAsClicked;
using WalkSupport::labEntry;
using WalkSupport::nFactor;
using WalkSupport::typeOver;
namespace GV = GlobalVariables;

namespace {

class NumberBoxDeletion : public WalkSupport::Walk {
protected:
    void SetUp() override {
        Walk::SetUp();
        GV::PrefRGBvsRGB_clipXYZ = "1";
    }
    static void keys(TextField* box, Qt::Key k, int times = 1) {
        for (int i = 0; i < times; ++i) QTest::keyClick(box, k);
    }
};

// Typed and corrected key by key, the caret where typing leaves it: the box
// shows what was typed, the window follows every key, and the format comes
// when the box is left.
TEST_F(NumberBoxDeletion, BackSpaceTakesOutOneCharacterAndTheFormatComesWhenTheBoxIsLeft) {
    struct Case {
        const char* where;
        std::function<TextField*()> box;
        const char* typed;
        int backSpaces;
        const char* typedAfter;
        const char* whileEditing;
        const char* left;  // after Tab
    };
    const auto rgb = [](int k) { return [k] { return labEntry().LabBox[k]; }; };
    const auto luv = [](int k) {
        return [k] {
            Window1& w = labEntry();
            w.Sp1LabList->setListIndex(1);
            return w.LabBox[k];
        };
    };
    const auto munsell = [](int k) { return [k] { return Munsell::instance().LabBox[k]; }; };
    const Case cases[] = {
        {"RGB vs RGB L*", rgb(0), "62.5", 2, "", "62", "62.0"},
        {"RGB vs RGB L*", rgb(0), "62.5", 3, "3", "63", "63.0"},
        {"RGB vs RGB L*", rgb(0), "6.5", 2, "", "6", "6.00"},
        {"RGB vs RGB a*", rgb(1), "5.25", 3, "", "5", "5.00"},
        {"RGB vs RGB a*", rgb(1), "-4.5", 2, "", "-4", "-4.00"},
        {"RGB vs RGB a*", rgb(1), "4.5", 2, "", "4", "4.00"},
        {"RGB vs RGB a*", rgb(1), "-4.5", 4, "", "", "0.00"},
        {"RGB vs RGB b*", rgb(2), "1.5", 2, "", "1", "1.00"},
        {"RGB vs RGB u*", luv(1), "-4.5", 2, "", "-4", "-4.00"},
        {"RGB vs RGB v*", luv(2), "1.5", 2, "", "1", "1.00"},
        {"Munsell L*", munsell(0), "62.5", 2, "", "62", "62.0"},
        {"Munsell a*", munsell(1), "5.25", 3, "", "5", "5.00"},
        {"Munsell a*", munsell(1), "-4.5", 2, "", "-4", "-4.00"},
        {"Density n-factor", nFactor, "1.5", 2, "", "1", "1.00"},
        {"Density n-factor", nFactor, "1.85", 4, "", "", ".50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.where) + " " + c.typed + " BackSpace x" + std::to_string(c.backSpaces) + " " +
                     c.typedAfter);
        TextField* box = c.box();
        typeOver(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.typed)) << "shown as typed";
        keys(box, Qt::Key_Backspace, c.backSpaces);
        QTest::keyClicks(box, QString::fromLatin1(c.typedAfter));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.whileEditing));
        press(*box, kTab);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.left));
    }
    EXPECT_DOUBLE_EQ(Density::instance().D_nFactor, 0.5) << "the minimum, applied when the box was left";
}

// The window's values follow every key: a* -4.5, two BackSpaces and GO
// apply -4 (not -40), and Munsell's notation follows its a* key by key.
TEST_F(NumberBoxDeletion, TheWindowFollowsEveryKeyAndGoAppliesWhatWasTyped) {
    Window1& w = labEntry();
    for (int k : {0, 2}) {  // L* 50, b* 0: -4 is well within the space
        typeOver(w.LabBox[k], k == 0 ? "50" : "0");
        press(*w.LabBox[k], kTab);
    }
    TextField* a = w.LabBox[1];
    typeOver(a, "-4.5");
    keys(a, Qt::Key_Backspace, 2);
    ASSERT_EQ(a->text(), "-4");
    w.GObuttonPush(0);
    EXPECT_NEAR(GV::Lab[0][1], -4.0, 1e-6);
    EXPECT_EQ(a->text(), "-4.00");

    Munsell& m = Munsell::instance();
    TextField* ma = m.LabBox[1];
    const auto notation = [&m] { return m.HVC2out[0]->text() + m.HVC2out[1]->text() + m.HVC2out[2]->text(); };
    typeOver(ma, "-4");
    const QString ofMinus4 = notation();
    typeOver(ma, "-4.5");
    keys(ma, Qt::Key_Backspace, 2);
    EXPECT_DOUBLE_EQ(m.LABin[1], -4.0);
    EXPECT_EQ(notation(), ofMinus4) << "the notation of -4";
    press(*ma, kTab);
    EXPECT_EQ(ma->text(), "-4.00");
}

// A limit that a box shows is a value it takes: "9.90" End BackSpace leaves 9.9.
TEST_F(NumberBoxDeletion, TheLimitTheBoxShowsIsAValueItTakes) {
    TextField* n = nFactor();
    typeOver(n, "9.9");
    press(*n, kTab);
    ASSERT_EQ(n->text(), "9.90");
    focusAsClicked(n);
    keys(n, Qt::Key_End);
    keys(n, Qt::Key_Backspace);
    EXPECT_EQ(n->text(), "9.9");
    keys(n, Qt::Key_Backspace);
    EXPECT_EQ(n->text(), "9.");
}

// GO applies what the person left in the box, in the box's format.
TEST_F(NumberBoxDeletion, GoAppliesTheValueAndWritesTheFormat) {
    Window1& w = labEntry();
    TextField* l = w.LabBox[0];
    typeOver(l, "62.5");
    keys(l, Qt::Key_End);
    keys(l, Qt::Key_Backspace);
    ASSERT_EQ(l->text(), "62.");
    ASSERT_EQ(GV::GObutton[0], 1);
    w.GObuttonPush(0);
    EXPECT_NEAR(GV::Lab[0][0], 62.0, 0.05);
    EXPECT_EQ(l->text(), "62.0");
}

// Delete of the separator would join 62 and 5 into 625, past L*'s 100: refused.
TEST_F(NumberBoxDeletion, ADeletionPastTheLimitIsRefused) {
    for (TextField* box : {labEntry().LabBox[0], Munsell::instance().LabBox[0]}) {
        SCOPED_TRACE(box->window()->metaObject()->className());
        typeOver(box, "62.5");
        keys(box, Qt::Key_Home);
        keys(box, Qt::Key_Right, 2);
        keys(box, Qt::Key_Delete);
        EXPECT_EQ(box->text(), "62.5");
        EXPECT_EQ(box->cursorPosition(), 2);
    }
    TextField* n = nFactor();
    typeOver(n, "1.85");
    keys(n, Qt::Key_Home);
    keys(n, Qt::Key_Right);
    keys(n, Qt::Key_Delete);
    EXPECT_EQ(n->text(), "1.85") << "185 is past 9.9";
}

// Ticking the entry shows the values the colour has, beyond the typing
// limits, and GO with them untouched gives the colour back.
TEST_F(NumberBoxDeletion, TickingTheEntryKeepsTheColoursValues) {
    Window1& w = Window1::instance();
    w.Show();
    if (w.Sp1LabIn->Value()) w.Sp1LabIn->setValue(false);
    if (w.Sp1LabList->ListIndex() != 0) w.Sp1LabList->setListIndex(0);
    if (w.Sp1D50->Value()) w.Sp1D50->setValue(false);  // the boxes show the side's own white, as Lab holds it
    int aces = -1;
    for (int r = 0; r < w.Sp1SpaceList->ListCount(); ++r)
        if (w.Sp1SpaceList->List(r).contains(QLatin1String("ACES AP0"))) aces = r;
    ASSERT_GE(aces, 0);
    w.Sp1SpaceList->setListIndex(aces);
    processEvents();
    const char* rgb[] = {"0", "255", "0"};
    for (int i = 0; i < 3; ++i) {
        typeOver(w.RGBboxSp1[i], QString::fromLatin1(rgb[i]));
        press(*w.RGBboxSp1[i], kTab);
    }
    const double a = GV::Lab[0][1];
    ASSERT_LT(a, -220) << "a green beyond the typing limit of a*";
    w.Sp1LabIn->setValue(true);
    processEvents();
    EXPECT_NEAR(Text::toNumber(w.LabBox[1]->text().toStdString()), a, 1) << w.LabBox[1]->text().toStdString();
    w.GObuttonPush(0);
    if (GV::GObutton[0] == 1) w.GObuttonPush(0);
    w.Sp1LabIn->setValue(false);
    processEvents();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w.RGBboxSp1[i]->text(), QString::fromLatin1(rgb[i]));
}

}  // namespace

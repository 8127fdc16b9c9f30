// What a number field shows is what was typed into it, key by key over the
// whole text: a typed "." stays a lone separator, a digit past the decimals
// the field shows is refused (not rounded into the digits before it), a
// primary stays within its length limit also in its pattern, and a value at a
// bound keeps its typed text. The text that Tab leaves, typed again, reads the
// same before and after Tab.
#include "app/menu_bar.h"
#include "dialog_fixture.h"
#include "field_keys.h"

using namespace CustomSpace;
using namespace CustomSpaceTest;
using TestSupport::press;

namespace {

class FieldTypedText : public DialogFixture {};

TEST_F(FieldTypedText, TypedTextsReadAsTypedAndAreFixedPoints) {
    const struct {
        const char* field;
        const char* keys;
        const char* shown;  // after the keys
        const char* left;   // after Tab
        int beeps;
    } cases[] = {
        {"R x", ".2100", ".2100", ".2100", 0},          // was "0.2100"
        {"R y", ".0460", ".0460", ".0460", 0},
        {"white x", ".31273", ".31273", ".31273", 0},  // was ".312730"
        {"white x", ".312786", ".31278", ".31278", 1},  // a sixth decimal: refused, not rounded
        {"white y", "1", "1", "1.00000", 0},            // the bound as typed
        {"slope", ".000826", ".000826", ".000826", 0},  // was ".0008260"
        {"slope", "0.25", "0.25", ".250000", 0},
        {"offset", "0.0550001", "0.055000", ".055000", 1},
        {"transition", "0", "0", ".000000", 0},
        {"R x", "797", "7", "7.0000", 2},                // was "797", left as "797.0000"
        {"B x", "-12.5", "-1.5", "-1.5000", 1},
        {"R x", "9.99999", "9.9999", "9.9999", 1},
        {"simple gamma", "1.5", "1.5", "1.500000", 0},
        {"simple gamma", "10.000001", "10.00000", "10.00000", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + ", typed " + c.keys);
        SpaceDefine& d = open("99999999");
        // A detailed curve whose gamma is no reset.
        selectByName(d.gammaSel, "sRGB - IEC 61966-2-1");
        EntryField* f = fieldNamed(d, c.field);
        beeps() = 0;
        clickAndSelectAll(f);
        typeKeys(f, QString::fromLatin1(c.keys));
        EXPECT_EQ(str(f), c.shown);
        EXPECT_EQ(beeps(), c.beeps);
        press(*f, TestSupport::kTab);
        const std::string left = str(f);
        EXPECT_EQ(left, c.left);

        clickAndSelectAll(f);
        typeKeys(f, QString::fromStdString(left));
        EXPECT_EQ(str(f), left) << "typed again";
        press(*f, TestSupport::kTab);
        EXPECT_EQ(str(f), left) << "typed again and left";
        d.Cancel_Action();
        settle();
    }
}

// The limit is 7 characters for a negative primary and 6 for another: a digit
// typed over the sign of -5 would make 35, whose pattern (35.0000) is longer
// than 6, and an Edit > Clear of the separator of 1.5 would make 15.
TEST_F(FieldTypedText, EditsThatMakeAPrimaryOfTenOrMoreAreRefused) {
    SpaceDefine& d = open("99999999");
    EntryField* f = d.primaryInfo[6];
    clickAndSelectAll(f);
    typeKeys(f, QStringLiteral("-5"));
    QTest::keyClick(f, Qt::Key_Home);
    QTest::keyClick(f, Qt::Key_Right, Qt::ShiftModifier);
    beeps() = 0;
    typeKeys(f, QStringLiteral("3"));
    EXPECT_EQ(str(f), "-5");
    EXPECT_EQ(beeps(), 1);

    clickAndSelectAll(f);
    typeKeys(f, QStringLiteral("1.5"));
    QTest::keyClick(f, Qt::Key_Home);
    QTest::keyClick(f, Qt::Key_Right);
    QTest::keyClick(f, Qt::Key_Right, Qt::ShiftModifier);
    MenuBar1::instance().item("EditClear")->trigger();
    EXPECT_EQ(str(f), "1.5");
    press(*f, TestSupport::kTab);
    EXPECT_EQ(str(f), "1.5000");
}

}  // namespace

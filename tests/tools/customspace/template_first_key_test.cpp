// Keys typed into a primary field while a template space is shown: the
// first change moves the dialog to its custom rows, which takes the focus
// from the field for a moment; the keys give what they give with the custom
// rows shown, and the field's length limit holds.
#include "dialog_fixture.h"
#include "field_keys.h"

using namespace CustomSpace;
using namespace CustomSpaceTest;

namespace {

class TemplateFirstKey : public DialogFixture {};

struct Typed {
    std::string field, z;
    int spaceRow = -1, primariesRow = -1;
    bool focus = false;
};

// The dialog on the template with its own rows or, with custom set, on the
// custom rows holding the template's values; the keys typed over the whole
// field.
Typed typeOn(SpaceDefine& d, const char* space, bool custom, int index, const QString& keys) {
    selectByName(d.spaceSel, space);
    if (custom) {
        d.spaceSel->setListIndex(kCustomSpaceRow);
        d.primariesSel->setListIndex(kCustomPrimaryRow);
    }
    EntryField* f = d.primaryInfo[std::size_t(index)];
    clickAndSelectAll(f);
    typeKeys(f, keys);
    return {str(f), str(d.primaryInfo[std::size_t(index - index % 3 + 2)]), d.spaceSel->ListIndex(),
            d.primariesSel->ListIndex(), f->hasFocus()};
}

TEST_F(TemplateFirstKey, KeysGiveWhatTheyGiveOnTheCustomRows) {
    const struct {
        const char* space;
        int index;
        const char* keys;
        const char* shown;
    } cases[] = {
        {"ACES AP0", 7, "-", "-"},          {"ACES AP0", 7, "-.0770", "-.0770"}, {"ACES AP0", 1, "0.2653", "0.2653"},
        {"Rec. 2020 (UHDTV)", 1, "0.292", "0.292"}, {"Rec. 2020 (UHDTV)", 1, ".292", ".292"},
        {"Rec. 2020 (UHDTV)", 1, ".0460", ".0460"}, {"Rec. 2020 (UHDTV)", 6, "-", "-"},
        {"SMPTE-C", 1, ".0460", ".0460"}, {"SMPTE-C", 0, "0.64", "0.64"}, {"SMPTE-C", 4, "-0.5", "-0.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.space) + ", field " + std::to_string(c.index) + ", " + c.keys);
        installDefaultCustomSpace("99999999");
        Typed result[2];
        for (const bool custom : {false, true}) {
            SpaceDefine& d = openInstalled();
            result[custom] = typeOn(d, c.space, custom, c.index, QString::fromLatin1(c.keys));
            d.Cancel_Action();
            settle();
        }
        EXPECT_EQ(result[0].field, c.shown);
        EXPECT_EQ(result[0].field, result[1].field);
        EXPECT_EQ(result[0].z, result[1].z);
        EXPECT_EQ(result[0].spaceRow, kCustomSpaceRow);
        EXPECT_EQ(result[0].primariesRow, kCustomPrimaryRow);
        EXPECT_TRUE(result[0].focus);
    }
}

// Digits typed on and on, at the end or at the front, never take a primary
// past its limit: 6 characters, 7 for a negative value.
TEST_F(TemplateFirstKey, TheLengthLimitHolds) {
    const struct {
        const char* space;
        int index;
        const char* keys;
        int caret;  // -1: over the whole text
    } cases[] = {
        {"ACES AP0", 0, "123456789012345678901234", -1}, {"ACES AP0", 7, "-1234567890123", -1},
        {"SMPTE-C", 3, "98765432109876", -1},             {"Rec. 2020 (UHDTV)", 4, "12.34567", -1},
        {"sRGB", 1, "99999999", 0},                       {"sRGB", 6, "1234567", 5},
    };
    for (const bool custom : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.space) + ", field " + std::to_string(c.index) + ", " + c.keys +
                         (custom ? ", custom rows" : ""));
            installDefaultCustomSpace("99999999");
            SpaceDefine& d = openInstalled();
            selectByName(d.spaceSel, c.space);
            if (custom) {
                d.spaceSel->setListIndex(kCustomSpaceRow);
                d.primariesSel->setListIndex(kCustomPrimaryRow);
            }
            EntryField* f = d.primaryInfo[std::size_t(c.index)];
            QTest::mouseClick(f, Qt::LeftButton);
            if (c.caret < 0) TestSupport::press(*f, TestSupport::kSelectAll);
            else f->setSelStart(c.caret);
            typeKeys(f, QString::fromLatin1(c.keys));
            const std::string t = str(f);
            EXPECT_LE(t.size(), t.find('-') == std::string::npos ? 6u : 7u) << t;
            d.Cancel_Action();
            settle();
        }
}

}  // namespace

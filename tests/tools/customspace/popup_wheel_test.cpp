// The wheel over the dialog's pop-ups: passing over one that was neither
// clicked nor tabbed into changes nothing; once it has the keys, a notch
// changes its choice.
#include <QApplication>

#include "dialog_fixture.h"
#include "support/focus_keys.h"
#include "support/wheel_notch.h"

using namespace CustomSpace;

namespace {

class PopupWheel : public CustomSpaceTest::DialogFixture {
protected:
    static std::vector<std::string> fields(const SpaceDefine& d) {
        std::vector<std::string> t{text(d.spaceName)};
        for (auto* f : d.illuminDesc) t.push_back(text(f));
        for (auto* f : d.illuminInfo) t.push_back(text(f));
        for (auto* f : d.primaryInfo) t.push_back(text(f));
        for (auto* f : d.gammaInfo) t.push_back(text(f));
        t.push_back(text(d.gammaSimple));
        t.push_back(text(d.gammaSimpleInv));
        return t;
    }
    static std::vector<int> choices(const SpaceDefine& d) {
        return {d.TemplateSel->ListIndex(), d.spaceSel->ListIndex(), d.illuminSel->ListIndex(),
                d.primariesSel->ListIndex(), d.gammaSel->ListIndex(), d.gammaDisplay->ListIndex()};
    }
};

TEST_F(PopupWheel, ANotchOverAnUnfocusedPopupChangesNothing) {
    SpaceDefine& d = open("99999999");
    type(d.primaryInfo[0], ".65");
    type(d.primaryInfo[3], ".22");
    type(d.gammaSimpleInv, "2.4");
    const auto typed = fields(d);
    const auto chosen = choices(d);
    for (PopupMenu* p : {d.primariesSel, d.gammaSel, d.spaceSel, d.illuminSel, d.TemplateSel, d.gammaDisplay}) {
        SCOPED_TRACE(p->objectName().toStdString());
        ASSERT_FALSE(p->hasFocus());
        for (int angle : {-120, 120, -120}) TestSupport::wheelAt(p, angle);
        settle();
        EXPECT_EQ(choices(d), chosen);
        EXPECT_EQ(fields(d), typed);
    }
}

TEST_F(PopupWheel, APopupClickedOrTabbedIntoTakesTheWheel) {
    SpaceDefine& d = open("99999999");
    // Clicked: the list opens; Escape closes it, the pop-up keeps the keys.
    const int primaries = d.primariesSel->ListIndex();
    type(d.primaryInfo[0], ".65");
    TestSupport::wheelAt(d.primariesSel, primaries > 0 ? 120 : -120);
    ASSERT_EQ(d.primariesSel->ListIndex(), primaries) << "not yet clicked";
    QTest::mouseClick(d.primariesSel, Qt::LeftButton, {}, d.primariesSel->rect().center());
    settle();
    if (QWidget* list = QApplication::activePopupWidget()) QTest::keyClick(list, Qt::Key_Escape);
    settle();
    ASSERT_TRUE(d.primariesSel->hasFocus());
    TestSupport::wheelAt(d.primariesSel, primaries > 0 ? 120 : -120);
    settle();
    EXPECT_NE(d.primariesSel->ListIndex(), primaries);

    // Tabbed into from the last primary.
    const int gamma = d.gammaSel->ListIndex();
    ASSERT_TRUE(TestSupport::giveKeys(*d.primaryInfo[7]));
    TestSupport::wheelAt(d.gammaSel, gamma > 0 ? 120 : -120);
    ASSERT_EQ(d.gammaSel->ListIndex(), gamma) << "not yet tabbed into";
    for (int i = 0; i < 40 && QApplication::focusWidget() != d.gammaSel; ++i) TestSupport::pressTab();
    ASSERT_EQ(QApplication::focusWidget(), d.gammaSel);
    TestSupport::wheelAt(d.gammaSel, gamma > 0 ? 120 : -120);
    settle();
    EXPECT_NE(d.gammaSel->ListIndex(), gamma);
}

}  // namespace

// The wheel over a side's pop-ups: passing over one that was neither
// clicked nor tabbed into keeps the side's typed values and its space (30
// notches open no dialog); once it has the keys, a notch changes its choice.
#include "controller_fixture.h"
#include "support/focus_keys.h"
#include "tools/customspace/space_define.h"

namespace {

using RgbWindowTest::ControllerFixture;

class PopupWheel : public ControllerFixture {
protected:
    QStringList boxes() {
        QStringList t;
        for (int i = 0; i < 6; ++i) t << window().LabBox[i]->text();
        return t;
    }
    static void settle() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
};

TEST_F(PopupWheel, ANotchOverAnUnfocusedPopupChangesNothing) {
    Window1& w = window();
    w.Show();
    w.Sp1LabIn->setValue(true);
    type(w.LabBox[0], "50");
    type(w.LabBox[1], "10");
    type(w.LabBox[2], "10");
    const QStringList typed = boxes();
    for (PopupMenu* p : {w.Sp1SpaceList, w.Sp1LabList, w.Sp1XYZlist, w.Sp2SpaceList}) {
        SCOPED_TRACE(p->objectName().toStdString());
        ASSERT_FALSE(p->hasFocus());
        const int chosen = p->ListIndex();
        for (int i = 0; i < 30; ++i) wheel(p, -120);
        settle();
        EXPECT_EQ(p->ListIndex(), chosen);
        EXPECT_EQ(boxes(), typed);
        EXPECT_EQ(CustomSpace::SpaceDefine::existing(), nullptr) << "no dialog opened";
    }
    EXPECT_EQ(w.GoButtonSp1->text(), "GO !") << "the typed values still wait for GO";
}

TEST_F(PopupWheel, APopupClickedOrTabbedIntoTakesTheWheel) {
    Window1& w = window();
    w.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Clicked: the list opens; Escape closes it, the pop-up keeps the keys.
    PopupMenu* space = w.Sp1SpaceList;
    const int chosen = space->ListIndex();
    ASSERT_GT(chosen, 0);
    wheel(space, 120);
    ASSERT_EQ(space->ListIndex(), chosen) << "not yet clicked";
    QTest::mouseClick(space, Qt::LeftButton, {}, space->rect().center());
    settle();
    if (QWidget* list = QApplication::activePopupWidget()) QTest::keyClick(list, Qt::Key_Escape);
    settle();
    ASSERT_TRUE(space->hasFocus());
    wheel(space, 120);  // away from the custom row at the end
    settle();
    EXPECT_EQ(space->ListIndex(), chosen - 1);

    // Tabbed into from the side's last box.
    PopupMenu* right = w.Sp2SpaceList;
    const int other = right->ListIndex();
    ASSERT_TRUE(TestSupport::giveKeys(*w.LabBox[5]));
    wheel(right, 120);
    ASSERT_EQ(right->ListIndex(), other) << "not yet tabbed into";
    for (int i = 0; i < 40 && QApplication::focusWidget() != right; ++i) TestSupport::pressTab();
    ASSERT_EQ(QApplication::focusWidget(), right);
    wheel(right, 120);
    settle();
    EXPECT_EQ(right->ListIndex(), other - 1);
}

}  // namespace

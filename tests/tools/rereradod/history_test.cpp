// The RereRadod window's one history through real mouse events and the Edit
// menu: the observer chosen is undone with the rows, indices, texts and
// patches it computed.
#include <QApplication>
#include <QTest>
#include <memory>

#include "fc_fixture.h"
#include "instruments/display/display_profile.h"
#include "support/edit_menu.h"
#include "support/pointer_park.h"
#include "support/two_screens.h"

namespace {

class FCHistory : public FcTest::Fixture {
protected:
    void TearDown() override {
        TestSupport::parkPointer();
        FcTest::Fixture::TearDown();
    }
    // Both sides measured (one flat, one rising), the window shown and active.
    void showTwoSides() {
        std::array<double, 36> rising{};
        for (std::size_t i = 0; i < 36; ++i) rising[i] = 0.2 + 0.02 * double(i);
        measured(0, flat(0.5), rising, flat(0.4));
        measured(1, rising, flat(0.6), flat(0.3));
        FC& w = window();
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
};

TEST_F(FCHistory, AnObserverStepIsUndoneWithTheModel) {
    ASSERT_NO_FATAL_FAILURE(showTwoSides());
    FC& w = window();
    const FcModel::Data before = w.data;
    const QImage patches = w.patchImage();
    std::vector<QString> indices;
    for (int i = 0; i < 4; ++i) indices.push_back(w.FC_FItext[i]->text());
    RadioButton* ten = w.FC_Observer[1];
    QTest::mouseClick(ten, Qt::LeftButton, {}, QPoint(6, ten->height() / 2));
    ASSERT_EQ(GlobalVariables::PrefFC_Observer, 10);
    ASSERT_FALSE(w.data == before);

    TestSupport::chooseFromEditMenu(w, "EditUndo");
    EXPECT_TRUE(w.FC_Observer[0]->Value());
    EXPECT_EQ(GlobalVariables::PrefFC_Observer, 2);
    EXPECT_TRUE(w.data == before);
    EXPECT_EQ(w.patchImage(), patches);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w.FC_FItext[i]->text(), indices[std::size_t(i)]);
}

// The observer chosen, then the window moved onto the screen of the other
// profile (its own road: the move reads the profile and computes the rows
// again): Ctrl+Z there gives the first observer back with the patches of the
// new screen, as the window computes them there.
TEST_F(FCHistory, AnUndoOnAnotherScreenShowsThatScreensPatches) {
    DisplayProfile::setSource(TestSupport::screensOfTwoProfiles);
    const std::shared_ptr<void> platformScreens(nullptr, [](void*) { DisplayProfile::setSource({}); });
    ASSERT_NO_FATAL_FAILURE(showTwoSides());
    FC& w = window();
    const FcModel::Data left = w.data;
    RadioButton* ten = w.FC_Observer[1];
    QTest::mouseClick(ten, Qt::LeftButton, {}, QPoint(6, ten->height() / 2));
    ASSERT_EQ(GlobalVariables::PrefFC_Observer, 10);
    w.move(TestSupport::kRightScreenLeft, TestSupport::kRightScreenTop);
    AppTestSupport::processEvents();
    ASSERT_TRUE(w.FC_Canvas->toolTip().contains(QLatin1String(TestSupport::kRightScreenProfile)));

    TestSupport::chooseFromEditMenu(w, "EditUndo");
    EXPECT_TRUE(w.FC_Observer[0]->Value()) << "the observer step undone";
    const FcModel::Data undone = w.data;
    EXPECT_NE(undone.patchColor, left.patchColor) << "the left screen's patches";
    EXPECT_EQ(undone.Lab, left.Lab);
    w.FC_input(0);
    w.FC_input(1);
    EXPECT_TRUE(w.data == undone) << "the patches as the window computes them on this screen";
}

}  // namespace

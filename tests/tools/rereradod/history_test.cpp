// The RereRadod window's one history through real mouse events and the Edit
// menu: the observer chosen is undone with the rows, indices, texts and
// patches it computed.
#include <QApplication>
#include <QTest>

#include "fc_fixture.h"
#include "support/edit_menu.h"
#include "support/pointer_park.h"

namespace {

class FCHistory : public FcTest::Fixture {
protected:
    void TearDown() override {
        TestSupport::parkPointer();
        FcTest::Fixture::TearDown();
    }
};

TEST_F(FCHistory, AnObserverStepIsUndoneWithTheModel) {
    std::array<double, 36> rising{};
    for (std::size_t i = 0; i < 36; ++i) rising[i] = 0.2 + 0.02 * double(i);
    measured(0, flat(0.5), rising, flat(0.4));
    measured(1, rising, flat(0.6), flat(0.3));
    FC& w = window();
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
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

}  // namespace

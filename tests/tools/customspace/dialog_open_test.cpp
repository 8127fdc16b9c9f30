// Opening the dialog on the stored custom space, its controls' places, the
// template choices and Revert.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTextEdit>

#include <QTimer>
#include <functional>

#include "app/top_window.h"
#include "dialog_fixture.h"
#include "support/window_close.h"

using namespace CustomSpace;

namespace {

class Opening : public CustomSpaceTest::DialogFixture {};

TEST_F(Opening, OnTheDefaultSpaceItsRowsAndFields) {
    SpaceDefine& d = open("99020101");
    EXPECT_EQ(d.windowTitle(), "Custom RGB space");
    EXPECT_EQ(d.size(), QSize(725, 500));
    EXPECT_EQ(d.illuminSel->ListCount(), 8);
    EXPECT_EQ(d.primariesSel->ListCount(), 21);
    EXPECT_EQ(d.gammaSel->ListCount(), 11);
    EXPECT_EQ(d.TemplateSel->ListCount(), 26);
    EXPECT_EQ(d.gammaDisplay->ListCount(), 3);
    EXPECT_EQ(d.TemplateSel->currentText(), "Saved Custom space");
    EXPECT_EQ(d.gammaDisplay->currentText(), "Simple");
    EXPECT_EQ(d.TabPanel1->currentIndex(), 0);
    EXPECT_TRUE(d.ExtensionButton[0]->isChecked());

    EXPECT_EQ(d.spaceSel->ListIndex(), 24);
    EXPECT_EQ(text(d.spaceName), "Adobe D50 g18");
    EXPECT_FALSE(d.spaceName->isReadOnly());
    EXPECT_EQ(d.illuminSel->currentText(), "D50");
    EXPECT_EQ(text(d.illuminInfo[0]), ".34567");
    EXPECT_EQ(text(d.illuminInfo[1]), ".35849");
    EXPECT_EQ(text(d.illuminInfo[2]), ".29584");  // 1 - x - y of the texts
    EXPECT_EQ(d.primariesSel->currentText(), "Adobe (1998)");
    const char* prim[9] = {".6400", ".3300", ".0300", ".2100", ".7100", ".0800", ".1500", ".0600", ".7900"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(text(d.primaryInfo[i]), prim[i]) << i;
    EXPECT_EQ(d.gammaSel->currentText(), "simple 1.8");
    EXPECT_EQ(text(d.gammaSimpleInv), "1.800000");
    EXPECT_EQ(text(d.gammaSimple), ".5555556");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(text(d.gammaInfo[i]), i == 3 ? ".000000" : ".000000");

    EXPECT_EQ(colour(d.illuminInfo[2]->BackgroundColor()), "#dadada");
    EXPECT_EQ(colour(d.primaryInfo[5]->BackgroundColor()), "#dadada");
    EXPECT_EQ(colour(d.gammaSimple->BackgroundColor()), "#dadada");
    EXPECT_EQ(colour(d.primaryInfo[4]->BackgroundColor()), "#ffffff");
    EXPECT_TRUE(d.primaryInfo[2]->isReadOnly());
    EXPECT_EQ(d.primaryInfo[2]->focusPolicy(), Qt::ClickFocus);  // skipped by Tab
    EXPECT_EQ(d.spaceName->maxLength(), 22);
    EXPECT_EQ(d.illuminDesc[0]->maxLength(), 6);
    // The diagrams' geometry.
    EXPECT_EQ(d.xpix, 270);
    EXPECT_EQ(d.xint, 27.0f);
    EXPECT_EQ(d.pixpy, 270.0f);
    EXPECT_EQ(d.x_pix, 270);
    EXPECT_EQ(d.y_pix, 322);
    EXPECT_EQ(d.y_min, -250.0f);
    EXPECT_FLOAT_EQ(d.y_int, 32.2f);
    EXPECT_FLOAT_EQ(d.pix_py, 0.644f);
    EXPECT_EQ(d.x_int, 54.0f);
    // A second accessor call while it is open gives the same dialog.
    EXPECT_EQ(&SpaceDefine::instance(), &d);
}

TEST_F(Opening, ATemplateCodeAndCodesThatNameNoUsableSpace) {
    struct Case { const char* code; int space, white, primaries, gamma; };
    const Case cases[] = {
        {"22NANANA", 22, 3, 12, 9},  // sRGB
        {"24000000", 22, 3, 12, 9},  // no such space: the loader's sRGB fallback
        {"99080101", 22, 3, 12, 9},  // no such white
        {"99999999", 24, 7, 20, 10},
        {"99020131", 24, 2, 1, 10},  // no such curve set: the custom curve
    };
    for (const Case& c : cases) {
        SpaceDefine& d = open(c.code);
        EXPECT_EQ(d.spaceSel->ListIndex(), c.space) << c.code;
        EXPECT_EQ(d.illuminSel->ListIndex(), c.white) << c.code;
        EXPECT_EQ(d.primariesSel->ListIndex(), c.primaries) << c.code;
        EXPECT_EQ(d.gammaSel->ListIndex(), c.gamma) << c.code;
        d.Cancel_Action();
        settle();
    }
    SpaceDefine& d = open("22NANANA");
    EXPECT_EQ(text(d.spaceName), "");
    EXPECT_TRUE(d.spaceName->isReadOnly());
    EXPECT_EQ(colour(d.spaceName->BackgroundColor()), "#dadada");
    const char* curve[4] = {".055000", ".416667", ".003131", "12.920000"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(text(d.gammaInfo[i]), curve[i]);
    EXPECT_EQ(text(d.gammaSimpleInv), "2.200000");
    EXPECT_EQ(text(d.gammaSimple), ".4545455");
    EXPECT_EQ(colour(d.gammaInfo[3]->BackgroundColor()), "#ffffff");
}

TEST_F(Opening, TemplateChoicesFillTheGroups) {
    SpaceDefine& d = open("22NANANA");
    const int redraws = d.cieRedraws;
    d.primariesSel->setListIndex(0);  // ACES AP0
    EXPECT_EQ(text(d.primaryInfo[3]), ".0000");
    EXPECT_EQ(text(d.primaryInfo[6]), ".0001");
    EXPECT_EQ(text(d.primaryInfo[7]), "-.0770");
    EXPECT_EQ(text(d.primaryInfo[8]), "1.0769");
    EXPECT_GT(d.cieRedraws, redraws);
    // sRGB has other primaries: the space becomes the user's own.
    EXPECT_EQ(d.spaceSel->ListIndex(), 24);
    EXPECT_EQ(text(d.spaceName), "CustomRGB");

    d.spaceSel->setListIndex(1);  // Adobe (1998): its own white, primaries and curve
    EXPECT_EQ(d.spaceSel->ListIndex(), 1);
    const char* prim[9] = {".6400", ".3300", ".0300", ".2100", ".7100", ".0800", ".1500", ".0600", ".7900"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(text(d.primaryInfo[i]), prim[i]) << i;
    EXPECT_EQ(d.gammaSel->currentText(), "simple 2.2");
    EXPECT_EQ(text(d.gammaSimpleInv), "2.200000");
    // Its own white keeps the template; another white leaves it.
    d.illuminSel->setListIndex(4);  // E
    EXPECT_EQ(text(d.illuminInfo[0]), ".33333");
    EXPECT_EQ(text(d.illuminInfo[2]), ".33334");
    EXPECT_EQ(d.spaceSel->ListIndex(), 24);
    d.illuminSel->setListIndex(3);  // D65
    EXPECT_EQ(text(d.illuminInfo[0]), ".31273");
    EXPECT_EQ(text(d.illuminInfo[1]), ".32902");
    EXPECT_EQ(text(d.illuminInfo[2]), ".35825");
    // "Other..." keeps x and y and makes the name editable.
    d.illuminSel->setListIndex(7);
    EXPECT_EQ(text(d.illuminInfo[0]), ".31273");
    EXPECT_EQ(text(d.illuminDesc[0]), "Custom");
    EXPECT_FALSE(d.illuminDesc[0]->isReadOnly());
    EXPECT_EQ(text(d.illuminDesc[1]), "Custom Illuminant defined by the user");
    d.gammaSel->setListIndex(0);  // linear 1.0
    EXPECT_EQ(text(d.gammaSimpleInv), "1.000000");
    EXPECT_EQ(text(d.gammaSimple), "1.0000000");
}

TEST_F(Opening, RevertRestoresTheInstalledSpace) {
    SpaceDefine& d = open("99020101");
    d.spaceSel->setListIndex(22);
    d.gammaSel->setListIndex(5);
    type(d.primaryInfo[0], "0.5");
    d.Revert_Action();
    EXPECT_EQ(d.spaceSel->ListIndex(), 24);
    EXPECT_EQ(text(d.spaceName), "Adobe D50 g18");
    EXPECT_EQ(d.illuminSel->ListIndex(), 2);
    EXPECT_EQ(d.primariesSel->ListIndex(), 1);
    EXPECT_EQ(d.gammaSel->ListIndex(), 1);
    EXPECT_EQ(text(d.primaryInfo[0]), ".6400");
    EXPECT_EQ(text(d.gammaSimpleInv), "1.800000");
    EXPECT_EQ(colour(d.gammaInfo[3]->BackgroundColor()), "#ffffff");

    // A fully own space comes back from the module's custom rows.
    d.Cancel_Action();
    settle();
    CustomSpaceTest::installDefaultCustomSpace("99999999");
    GlobalVariables::Custom_primaries[2][1] = -0.077;
    GlobalVariables::Custom_gamma = {0, 0, 0, 0, 0.454545454545455};
    GlobalVariables::Custom_Illuminant = {0.3456668, 0.3584867, 0.2958464};
    Loaders::loadIlluminants();
    Loaders::loadSpaces();
    SpaceDefine& own = openInstalled();
    own.spaceSel->setListIndex(5);
    own.Revert_Action();
    EXPECT_EQ(own.illuminSel->ListIndex(), 7);
    EXPECT_EQ(text(own.illuminInfo[0]), ".34567");
    EXPECT_EQ(text(own.illuminInfo[1]), ".35849");
    EXPECT_EQ(text(own.illuminInfo[2]), ".29585");
    EXPECT_EQ(text(own.primaryInfo[7]), "-.0770");
    EXPECT_EQ(text(own.gammaSimple), ".4545455");
    EXPECT_EQ(text(own.gammaSimpleInv), "2.200000");
}

TEST_F(Opening, ClosingDestroysTheEditAndRearmsNothingElse) {
    SpaceDefine& d = open();
    QPointer<SpaceDefine> first(&d);
    d.spaceSel->setListIndex(3);
    d.Cancel_Action();
    settle();
    EXPECT_EQ(SpaceDefine::existing(), nullptr);
    EXPECT_TRUE(first.isNull());  // destroyed with its controls
    SpaceDefine& again = open();
    EXPECT_EQ(again.spaceSel->ListIndex(), 24);
    EXPECT_EQ(text(again.spaceName), "Adobe D50 g18");
    // The close box closes it too.
    again.close();
    settle();
    EXPECT_EQ(SpaceDefine::existing(), nullptr);
}

// The menu command stops the launcher's button poll while the real dialog
// is up; every way out of it (Cancel, OK, the close box or Alt+F4) starts it
// again. Mended fault: under a test's answer, as after an exception, the
// poll stayed off, as it was given back only by the dialog's own closing.
TEST_F(Opening, ClosingRestartsTheButtonPoll) {
    TopWindow& top = TopWindow::instance();
    CustomSpaceTest::installDefaultCustomSpace();
    const std::pair<const char*, std::function<void(SpaceDefine&)>> ways[] = {
        {"Cancel", [](SpaceDefine& d) { QTest::mouseClick(d.Cancel, Qt::LeftButton); }},
        {"OK", [](SpaceDefine& d) { QTest::mouseClick(d.OK, Qt::LeftButton); }},
        {"the close box or Alt+F4", [](SpaceDefine& d) { TestSupport::closeByWindowManager(d); }},
    };
    for (const auto& [way, leave] : ways) {
        top.setTimerToolsMode(2);
        Messages::setHandler({});  // the real dialog
        bool pausedWhileUp = false;
        QTimer look;  // until the dialog is up
        look.setInterval(20);
        QObject::connect(&look, &QTimer::timeout, [&, &leave = leave] {
            SpaceDefine* d = SpaceDefine::existing();
            if (!d || !d->isVisible()) return;
            look.stop();
            pausedWhileUp = top.timerToolsMode() == 0;
            leave(*d);
            if (SpaceDefine* still = SpaceDefine::existing()) still->Cancel_Action();
        });
        look.start();
        App::instance()._RGBcustomRGB_Action();
        settle();
        EXPECT_TRUE(pausedWhileUp) << way;
        EXPECT_EQ(SpaceDefine::existing(), nullptr) << way;
        EXPECT_EQ(top.timerToolsMode(), 2) << way;
    }
    // A test's answer shows no dialog: the poll runs again all the same.
    Messages::Recorder answered;
    top.setTimerToolsMode(2);
    App::instance()._RGBcustomRGB_Action();
    EXPECT_EQ(top.timerToolsMode(), 2);
    top.setTimerToolsMode(0);
}

TEST_F(Opening, ReturnAndEscapePressNothing) {
    SpaceDefine& d = open();
    d.spaceName->setFocus();
    QTest::keyClick(d.spaceName, Qt::Key_Escape);
    QTest::keyClick(d.spaceName, Qt::Key_Return);
    QTest::keyClick(d.primaryInfo[0], Qt::Key_Return);
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.result(), 0);
    EXPECT_TRUE(messages.requests().empty());
}

// The grab shows the controls where the layout puts them.
TEST_F(Opening, ControlsInTheirPlaces) {
    SpaceDefine& d = open();
    const QImage img = d.grab().toImage();
    ASSERT_EQ(img.size(), QSize(725, 500));
    auto at = [&](QWidget* w) { return QRect(w->mapTo(&d, QPoint(0, 0)), w->size()); };
    EXPECT_EQ(at(d.OK), QRect(13, 464, 70, 20));
    EXPECT_EQ(at(d.Export), QRect(266, 464, 117, 20));
    EXPECT_EQ(at(d.spaceName), QRect(218, 30, 153, 20));
    EXPECT_EQ(at(d.illuminInfo[2]), QRect(239, 142, 57, 20));
    EXPECT_EQ(at(d.primaryInfo[8]), QRect(151, 315, 54, 20));
    EXPECT_EQ(at(d.gammaInfo[3]), QRect(300, 331, 72, 20));
    EXPECT_EQ(at(d.gammaSimple), QRect(280, 412, 72, 20));
    EXPECT_EQ(at(d.PushButton1), QRect(302, 142, 69, 20));
    EXPECT_EQ(at(d.CIE), QRect(399, 100, 314, 347));
    // The message area is black, the diagram canvas white, a z field grey.
    EXPECT_EQ(img.pixelColor(100, 420), QColor(0, 0, 0));
    EXPECT_EQ(img.pixelColor(550, 270), QColor(255, 255, 255));
    EXPECT_EQ(img.pixelColor(244, 152), QColor(0xDA, 0xDA, 0xDA));
}

}  // namespace

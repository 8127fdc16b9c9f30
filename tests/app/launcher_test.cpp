#include <QMenuBar>

#include "app/pictures.h"
#include "app_fixture.h"
#include "instruments/instrument_panel.h"

using namespace AppTestSupport;

namespace {

class Launcher : public AppTest {};

TEST_F(Launcher, FixedStripWithMenuBarToolbarAndInstrumentPanel) {
    TopWindow& w = top();
    EXPECT_EQ(w.windowTitle(), "Orvanel Velquor ");
    EXPECT_EQ(w.centralWidget()->size(), QSize(936, 64));
    EXPECT_EQ(w.Width(), 936);
    EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "cannot be resized";
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    ASSERT_NE(w.menuBar(), nullptr);
    EXPECT_EQ(w.menuBar()->actions().size(), 6);
    EXPECT_EQ(w.InstrumentGroupBox->title(), "Instrument");
    EXPECT_FALSE(w.DisplayMessage->isVisibleTo(&w));
    EXPECT_EQ(w.DisplayMessage->text(), "") << "emptied when the start-up connection ended";
    EXPECT_EQ(w.WP_LumCCT->text(), "") << "its layout text is never shown";
    EXPECT_EQ(w.TimerTools->interval(), 300);
    EXPECT_FALSE(w.TimerTools->isActive());
    EXPECT_EQ(w.lastFrontTool, "");
    EXPECT_EQ(w.MeasModeLabel[7]->text(), "Spectral tools");
    EXPECT_EQ(w.MeasModeLabel[8]->text(), "M3/Pol.");
}

TEST_F(Launcher, InstrumentListRowsAndSavedChoice) {
    struct Case {
        const char* saved;
        const char* selected;
        const char* after;
    };
    const Case cases[] = {{"", "i1Pro / i1Pro 2 (XRGA)", "i1Pro / i1Pro 2 (XRGA)"},
                          {"Spyder5", "Spyder5", "Spyder5"},
                          {"Unknown meter", "i1Display Pro", "i1Display Pro"}};  // the selected row connects
    for (const Case& c : cases) {
        GlobalVariables::PrefInstrument = c.saved;
        top().InstrumentList_Open();
        EXPECT_EQ(top().InstrumentList->currentText().toStdString(), c.selected);
        EXPECT_EQ(GlobalVariables::PrefInstrument, c.after);
    }
    std::vector<std::string> rows;
    for (int i = 0; i < top().InstrumentList->count(); ++i) rows.push_back(top().InstrumentList->itemText(i).toStdString());
    EXPECT_EQ(rows, (std::vector<std::string>{"i1Display Pro", "i1Pro / i1Pro 2 (XRGA)", "i1Pro 3", "Spyder5",
                                              "SpyderX", "Try to connect again..."}));
    EXPECT_EQ(top().InstrumentMenuList.size(), 5u);
}

// Mended fault: the advice after a lost instrument sent the person to a
// "Try to connect again..." item of an 'Instrument' menu, which has no such
// item. It names the launcher's instrument list, where that row is.
TEST_F(Launcher, TheLostInstrumentAdviceNamesTheListWhereItsRowIs) {
    const std::string advice = Instruments::kReconnectAdvice;
    const auto open = advice.find('\'');
    const auto close = advice.find('\'', open + 1);
    ASSERT_NE(close, std::string::npos) << advice;
    const QString row = QString::fromStdString(advice.substr(open + 1, close - open - 1));
    EXPECT_GE(top().InstrumentList->findText(row), 0) << advice;
    EXPECT_NE(advice.find("in the launcher's instrument list."), std::string::npos) << advice;
    EXPECT_EQ(advice.find("menu"), std::string::npos) << advice;
}

// The launcher grabbed to an image: the panel's controls stand where the
// layout puts them (window coordinates of the 936 x 64 content).
TEST_F(Launcher, GrabShowsTheControlsInPlace) {
    top().show();
    processEvents();
    QWidget* content = top().centralWidget();
    const QImage image = content->grab().toImage();
    ASSERT_EQ(image.size() / image.devicePixelRatio(), QSize(936, 64));
    const qreal r = image.devicePixelRatio();
    auto at = [&](int x, int y) { return image.pixelColor(int(x * r), int(y * r)); };

    // Lights: a black ring with a filled middle, the OK light 10 x 10 at (220, 34), red
    // with no instrument connected (none is in the tests).
    EXPECT_LT(at(220 + 5, 34).lightness(), 90);
    EXPECT_EQ(at(220 + 5, 34 + 5), QColor(0xFF, 0, 0));
    // Mode lights 8 x 8, grey while not offered: "Emission" at (388, 27), "M3/Pol." at
    // (787, 27), "Spectral tools" at (566, 44).
    for (auto [x, y] : {std::pair{388, 27}, {787, 27}, {566, 44}, {473, 44}}) {
        EXPECT_LT(at(x + 4, y).lightness(), 110) << x << "," << y;
        EXPECT_EQ(at(x + 4, y + 4), QColor(0x7B, 0x7B, 0x7B)) << x << "," << y;
    }
    // Every control by its rectangle in window coordinates.
    auto rectOf = [&](QWidget* w) { return QRect(w->mapTo(content, QPoint(0, 0)), w->size()); };
    EXPECT_EQ(rectOf(top().InstrumentGroupBox), QRect(10, 8, 844, 51));
    EXPECT_EQ(rectOf(top().InstrumentList), QRect(20, 29, 193, 20));
    EXPECT_EQ(rectOf(top().InfoButton), QRect(236, 29, 59, 20));
    EXPECT_EQ(rectOf(top().InstrumentOKlight), QRect(220, 34, 10, 10));
    EXPECT_EQ(rectOf(top().DisplayMessage), QRect(299, 24, 80, 30));
    EXPECT_EQ(rectOf(top().WP_LumCCT), QRect(857, 12, 76, 48));
    EXPECT_EQ(rectOf(top().MeasModeLabel[2]), QRect(485, 22, 68, 18));
    EXPECT_EQ(rectOf(top().MeasModeLabel[6]), QRect(717, 22, 60, 18));
    EXPECT_EQ(rectOf(top().MeasModeStatus[6]), QRect(705, 27, 8, 8));
    // Text of the group's labels is drawn: dark pixels inside "Reflectance".
    bool ink = false;
    for (int x = 486; x < 550 && !ink; ++x)
        for (int y = 24; y < 38 && !ink; ++y) ink = at(x, y).lightness() < 100;
    EXPECT_TRUE(ink);
}

TEST_F(Launcher, DetachingTurnsTheOkLightRed) {
    top().detach_DLL("i1Pro 3");
    EXPECT_EQ(top().InstrumentOKlight->fill(), QColor(0xFF, 0, 0));
}

TEST_F(Launcher, ButtonPollSwitchesItselfOffWithoutAButtonInstrument) {
    for (const char* name : {"", "i1Display Pro", "Spyder5", "SpyderX"}) {
        GlobalVariables::InstrumentNameInternal = name;
        top().setTimerToolsMode(2);
        ASSERT_TRUE(top().TimerTools->isActive());
        top().TimerTools_Action();
        EXPECT_FALSE(top().TimerTools->isActive()) << name;
        EXPECT_EQ(top().timerToolsMode(), 0);
    }
}

}  // namespace

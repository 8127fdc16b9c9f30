// The full-screen target of a monitor Take-all sequence: target size, tone
// and instructions, clearing the calibrated screen, arrow keys moving the
// target, and the stop keys.
#include <QTest>

#include "app/screens.h"
#include "iso_fixture.h"
#include "tools/iso3664/iso3664_positions.h"
#include "tools/iso3664/iso3664_take_five.h"

namespace {

namespace GV = GlobalVariables;

TEST(ISOTakeFive, TargetSizeToneAndWindowMoves) {
    EXPECT_EQ(TakeFive::targetSide(639), 70);
    EXPECT_EQ(TakeFive::targetSide(640), 80);
    EXPECT_EQ(TakeFive::targetSide(1920), 240);
    EXPECT_EQ(TakeFive::toneColour(1), QColor(127, 127, 127));
    EXPECT_EQ(TakeFive::toneColour(2), QColor(63, 63, 63));
    EXPECT_EQ(TakeFive::instructions(1),
              "Press on the i1 key to take a measurement (Grey; RGB=127)\n\nUse the keyboard ARROW keys to change "
              "target position.\n\nType any other keyboard key to STOP !");

    // Calibrated screen 0 at the left of screen 1 (left 1920, 1050 high).
    struct Case { int x, y, h; bool moved; int newX, newY; };
    const Case right[] = {
        {100, 200, 600, true, 1930, 200}, {100, 10, 600, true, 1930, 30},   {100, 200, 1100, true, 1930, 30},
        {100, 600, 600, true, 1930, 440}, {2000, 5, 600, false, 2000, 5},
    };
    for (const Case& c : right) {
        const auto m = TakeFive::moveClear(0, 1920, 1050, c.x, c.y, 580, c.h);
        EXPECT_EQ(m.moved, c.moved) << c.x << "," << c.y;
        EXPECT_EQ(m.x, c.newX) << c.x << "," << c.y;
        EXPECT_EQ(m.y, c.newY) << c.x << "," << c.y;
    }
    // Calibrated screen at the right of the other: the window goes left of it.
    const auto m = TakeFive::moveClear(1920, 0, 1050, 2000, 100, 580, 600);
    EXPECT_TRUE(m.moved);
    EXPECT_EQ(m.x, 1920 - 580 - 10);
    EXPECT_FALSE(TakeFive::moveClear(1920, 0, 1050, 300, 100, 580, 600).moved);
}

class ISOFullScreen : public IsoTest::Fixture {
protected:
    ISO3664& start(const char* grey = nullptr) {
        GV::PrefViewCondISO = "Color monitors";
        GV::WhitePointCalPos = "display";
        GV::WhitePointCalDisplay = 0;
        ISO3664& w = window();
        GV::PrefInstrument.clear();
        if (grey) w.MonitorBU_ToneSel[1]->setValue(true);
        messages.queue({0, {}});
        w.ISO_TakeALL_Action(1);
        AppTestSupport::processEvents();
        return w;
    }
    void TearDown() override {
        if (TakeFive* t = TakeFive::existing()) t->closeForSequenceEnd();
        AppTestSupport::processEvents();
        IsoTest::Fixture::TearDown();
    }
};

TEST_F(ISOFullScreen, StartShowsTheTargetAndLocksTheWindow) {
    ISO3664& w = start("grey");
    ASSERT_EQ(w.store.ISO_TFmode, 2);
    TakeFive* t = TakeFive::existing();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->isVisible());
    EXPECT_TRUE(w.TimerTakeAll->isActive());
    EXPECT_FALSE(top().TimerTools->isActive());
    EXPECT_TRUE(w.ISO_getData->isHidden());
    EXPECT_FALSE(w.ISO_loadData->isEnabled());
    EXPECT_FALSE(w.ISO_TakeALL[1]->isEnabled());
    EXPECT_FALSE(w.MonitorBU_ToneGroup->isEnabled());
    EXPECT_EQ(w.ISO_TakeALL[1]->text(), "Stop all");
    EXPECT_EQ(w.MonitorBU_text->text(), "Take all : Center");
    // The centre set-up: the tone of the panel, the target centred.
    t->Event_Activate();
    EXPECT_EQ(t->CalTarget->fill(), QColor(127, 127, 127));
    EXPECT_TRUE(t->instructionsText->text().startsWith("Press on the i1 key to take a measurement (Grey; RGB=127)"));
    const int side = TakeFive::targetSide(t->width());
    EXPECT_EQ(t->CalTarget->width(), side);
    EXPECT_EQ(t->CalTarget->x(), t->width() / 2 - side / 2);
    EXPECT_EQ(t->instructionsText->y(), 28);
}

TEST_F(ISOFullScreen, ArrowKeysMoveTheTargetAndOtherKeysAskToStop) {
    ISO3664& w = start();
    TakeFive* t = TakeFive::existing();
    ASSERT_NE(t, nullptr);
    const int beeps = AppTestSupport::beeps();
    QTest::keyClick(t, Qt::Key_Up);  // centre -> upper middle
    EXPECT_EQ(w.store.ISO_TFposition, 2);
    EXPECT_EQ(w.store.ISO3x3_position, 2);
    EXPECT_EQ(w.MonitorBU_text->text(), "Take all : Upper-Middle");
    EXPECT_EQ(AppTestSupport::beeps(), beeps + 1);
    auto place = ISO3664Model::targetPlacement(2, false, t->width(), t->height(), t->CalTarget->width());
    EXPECT_EQ(t->CalTarget->pos(), QPoint(place.ovalLeft, place.ovalTop));
    EXPECT_EQ(t->instructionsText->y(), t->height() / 2);  // out of the top row's way
    QTest::keyClick(t, Qt::Key_Down);
    EXPECT_EQ(w.store.ISO_TFposition, 0);
    EXPECT_EQ(t->instructionsText->y(), 28);
    // Arrow keys of the ISO window do nothing in this mode.
    EXPECT_FALSE(w.SelectMeasPos(QString(QChar(29))));

    // A modifier alone is no key: it asks nothing (the Shift of a Shift+arrow).
    const std::size_t asked = messages.texts().size();
    QTest::keyClick(t, Qt::Key_Shift);
    QTest::keyClick(t, Qt::Key_Control);
    EXPECT_EQ(messages.texts().size(), asked);
    // A letter asks; "No" keeps the sequence, the window and the position.
    messages.queue({1, {}});
    QTest::keyClick(t, Qt::Key_A);
    EXPECT_EQ(messages.texts().back(), "Are you sure you want to STOP the 'Take all' sequence?");
    EXPECT_EQ(w.store.ISO_TFmode, 2);
    EXPECT_NE(TakeFive::existing(), nullptr);
    EXPECT_FALSE(w.ISO_TakeALL[1]->isEnabled());
    // Escape, "Yes": the sequence ends and the target window closes.
    messages.queue({0, {}});
    QTest::keyClick(t, Qt::Key_Escape);
    AppTestSupport::processEvents();
    EXPECT_EQ(w.store.ISO_TFmode, 0);
    EXPECT_EQ(TakeFive::existing(), nullptr);
    EXPECT_FALSE(w.TimerTakeAll->isActive());
    EXPECT_TRUE(top().TimerTools->isActive());
    EXPECT_FALSE(w.ISO_getData->isHidden());
    EXPECT_TRUE(w.ISO_loadData->isEnabled());
}

TEST_F(ISOFullScreen, LastTargetNoKeepsTheFullScreenSequence) {
    ISO3664& w = start();
    GV::spectrumVector = IsoTest::illuminant("D65", 100);
    w.store.ISO_TFposition = 8;
    w.store.ISO3x3_position = 8;
    messages.queue({1, {}});
    w.ISO_input();
    EXPECT_EQ(messages.texts().back(), "You reached the last target. Do you want to leave the 'Take all' mode?");
    EXPECT_EQ(w.store.ISO_TFmode, 2);
    EXPECT_EQ(messages.requests().back().icon, Messages::Icon::Question);
    EXPECT_EQ(w.store.ISO_TFposition, 8);
    EXPECT_NE(TakeFive::existing(), nullptr);
    EXPECT_TRUE(w.store.status3x3_Bright[0][8]);
    // The next reading asks again; "Yes" leaves and closes the target.
    messages.queue({0, {}});
    w.ISO_input();
    AppTestSupport::processEvents();
    EXPECT_EQ(w.store.ISO_TFmode, 0);
    EXPECT_EQ(TakeFive::existing(), nullptr);
}

}  // namespace

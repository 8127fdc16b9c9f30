// What the window keeps from one run to the next: the colours of both sides
// in Convert mode, ended by File > Exit, a signal or a logout, read back from
// the preferences file into a fresh window, which opens in Compare mode.
#include <string>
#include <vector>

#include "app/end_requests.h"
#include "controller_fixture.h"
#include "refdata/colour_decks.h"
#include "state/prefs/preferences_file.h"

namespace {

namespace GV = GlobalVariables;
using namespace RgbWindowTest;

struct Conversion {
    const char* name;
    bool leftToRight;
    bool deckDestination;
};

enum class Ending { FileExit, Signal, Logout };

struct End {
    const char* name;
    Ending ending;
};

const End kEnds[] = {{"File > Exit", Ending::FileExit}, {"a signal", Ending::Signal}, {"a logout", Ending::Logout}};

const Conversion kConversions[] = {
    {"left to right", true, false},
    {"right to left", false, false},
    {"left to right into a deck", true, true},
};

class RgbSavedState : public ControllerFixture {
protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        ASSERT_TRUE(Loaders::loadDeckNames(GV::GetColorDecks()));
        GV::space1ID = kSRGB;
        GV::space2ID = kProPhoto;
        GV::gammaMode = 1;  // sRGB's own curve, as on a first run
        GV::PrefRGBvsRGB_RGBsp1 = {10, 180, 40};
        GV::PrefRGBvsRGB_RGBsp2 = {72, 20, 192};
        ASSERT_TRUE(Prefs::saveTXT(false));
        firstFile = AppTestSupport::readFile(Prefs::currentFile());  // the first run's file
    }

    // A new start of the program as far as the window goes: the module's
    // per-run state from scratch, the preferences read from the file.
    Window1& newStart() {
        using namespace GlobalVariables;
        PrefRGBvsRGB_RGBsp1 = PrefRGBvsRGB_RGBsp2 = {1, 2, 3};
        EXPECT_TRUE(Prefs::loadTXT());
        PrefOpenedWindows.clear();  // the start layout is not under test
        Loaders::loadDefaultModes();
        InputMode = {0, 0};
        spRGB = {};
        GObutton = {0, 0, 0};
        redrawLab = redrawRGB = multiInput = 0;
        for (int s = 0; s < 2; ++s) unloadDecks(s);
        top().Show();
        Window1& w = window();
        w.Show();
        return w;
    }

    // Convert mode as the case sets it, a colour typed on the source.
    void convert(Window1& w, const Conversion& c) {
        if (c.leftToRight) w.ModeButton->click();
        else app()._RGBRight2Left_Action();
        if (c.deckDestination) (c.leftToRight ? w.SpaceTab2 : w.SpaceTab1)->chooseRow(1);
        ControlArray<TextField>& source = c.leftToRight ? w.RGBboxSp1 : w.RGBboxSp2;
        type(source[0], "203");
        type(source[1], "15");
        type(source[2], "77");
        QTest::keyClick(source[2], Qt::Key_Tab);
    }

    // What the window shows of both sides' colours and entries.
    static std::vector<std::string> shown(Window1& w) {
        std::vector<std::string> out{w.ModeButton->text().toStdString()};
        for (ControlArray<TextField>* boxes : {&w.RGBboxSp1, &w.RGBboxSp2})
            for (int i = 0; i < 3; ++i)
                out.push_back((*boxes)[i]->text().toStdString() + ((*boxes)[i]->ReadOnly() ? " read-only" : ""));
        for (int i = 0; i < 6; ++i) out.push_back(w.LabBox[i]->text().toStdString());
        for (CheckBox* lab : {w.Sp1LabIn, w.Sp2LabIn})
            out.push_back(std::string(lab->Value() ? "L*a*b* entry" : "R'G'B' entry") +
                          (lab->isEnabled() ? "" : " (disabled)"));
        return out;
    }
    static std::vector<std::string> rgbTexts(Window1& w) {
        std::vector<std::string> out;
        for (ControlArray<TextField>* boxes : {&w.RGBboxSp1, &w.RGBboxSp2})
            for (int i = 0; i < 3; ++i) out.push_back((*boxes)[i]->text().toStdString());
        return out;
    }

    // The program ends; nothing of it is left but its preferences file.
    void endBy(Ending e) {
        switch (e) {
            case Ending::FileExit:
                messages.queue(Messages::Answer(0));  // "Do you really want to close the program?": Quit
                app()._FileQuit_Action();
                break;
            case Ending::Signal: EndRequests::endUnasked(); break;
            case Ending::Logout: EndRequests::saveForLogout(); break;  // then the session ends it
        }
        AppTestSupport::processEvents();
        if (e != Ending::Logout) {
            EXPECT_FALSE(TopWindow::exists());
        }
        AppTestSupport::closeAllWindows();
    }

    std::string firstFile;
};

// Mended fault: an end in Convert mode saved the destination's input from
// before the conversion, so the next run compared against a colour that was
// no longer shown. Every end now keeps the converted colour, as leaving
// Convert mode gives it to the destination.
TEST_F(RgbSavedState, EveryEndInConvertModeKeepsWhatLeavingConvertModeKeeps) {
    for (const Conversion& c : kConversions) {
        SCOPED_TRACE(c.name);
        // The help's road: Convert mode left, then the quit.
        std::vector<std::string> left, reopenedAfterLeaving;
        {
            AppTestSupport::writeFile(Prefs::currentFile(), firstFile);
            Window1& w = newStart();
            convert(w, c);
            w.ModeButton->click();
            ASSERT_EQ(GV::GUImode, 0);
            left = rgbTexts(w);
            endBy(Ending::FileExit);
            Window1& again = newStart();
            reopenedAfterLeaving = shown(again);
            if (!c.deckDestination) {
                EXPECT_EQ(rgbTexts(again), left) << "each side's last colour as it was left";
            }
            AppTestSupport::closeAllWindows();
        }
        for (const End& end : kEnds) {
            SCOPED_TRACE(end.name);
            AppTestSupport::writeFile(Prefs::currentFile(), firstFile);  // each run from the first run's file
            Window1& w = newStart();
            convert(w, c);
            ASSERT_NE(GV::GUImode, 0);
            const std::vector<std::string> converted = rgbTexts(w);
            endBy(end.ending);
            Window1& again = newStart();
            EXPECT_EQ(GV::GUImode, 0);
            EXPECT_EQ(shown(again), reopenedAfterLeaving);
            if (!c.deckDestination) {
                EXPECT_EQ(rgbTexts(again), converted) << "the colours shown at the end";
            }
            AppTestSupport::closeAllWindows();
        }
    }
}

// As a person meets it: sRGB 203 15 77 is 137 56 60 in ProPhoto, and so the
// right side opens after the quit; the left side's input stays its own.
TEST_F(RgbSavedState, TheConvertedColourComesBackInCompareModeWithItsInputsBack) {
    Window1& w = newStart();
    convert(w, kConversions[0]);
    ASSERT_EQ(rgbTexts(w), (std::vector<std::string>{"203", "15", "77", "137", "56", "60"}));
    endBy(Ending::FileExit);
    Window1& again = newStart();
    EXPECT_EQ(again.ModeButton->text(), "Compare mode");
    EXPECT_EQ(rgbTexts(again), (std::vector<std::string>{"203", "15", "77", "137", "56", "60"}));
    EXPECT_FALSE(again.RGBboxSp2[0]->ReadOnly());
    EXPECT_TRUE(again.Sp2LabIn->isEnabled());
    EXPECT_TRUE(again.RGBscrollSp2[0]->isVisible()) << "the right side's sliders back";
    EXPECT_EQ(GV::PrefRGBvsRGB_RGBsp2, (std::array<double, 3>{137, 56, 60}));
}

}  // namespace

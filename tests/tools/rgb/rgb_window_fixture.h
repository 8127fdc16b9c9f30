// Shared set-up of the RGB vs RGB window tests: the shell's fixture (private
// folders, one 1440 x 875 main screen, the layout grid at shift 0), the
// window's preferences at their first-run values, one display without a
// profile, and helpers that read controls by name and place.
#pragma once
#include <gtest/gtest.h>

#include <QRect>
#include <QString>

#include "app/app_fixture.h"
#include "app/shared_services.h"
#include "instruments/display/display_profile.h"
#include "run_start.h"
#include "state/GlobalVariables.h"
#include "tools/rgb/deck_loading.h"
#include "tools/rgb/window1.h"

namespace RgbWindowTest {

class Fixture : public AppTestSupport::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        putRunStart();
        using namespace GlobalVariables;
        PrefRGBvsRGB_clipXYZ.clear();
        PrefLabInputSp1 = 0;
        PrefLabInputSp2 = 0;
        space1mode = 0;
        space2mode = 0;
        hideCanvasMode = 0;
        grColor = 0xFFFFFF;
        // The decks' picks and lists of both sides as a start has them: the
        // program keeps them while the window is hidden, and only a test
        // closes the window for good and opens it again in one run.
        D1_ListPick = D2_ListPick = 0;
        D1_LchPick = D2_LchPick = 0;
        D1arrowsPos = D2arrowsPos = 0;
        D1PadIndex = D2PadIndex = {};
        D1PatchIndex = D2PatchIndex = {};
        D1_Sort = D2_Sort = {};
        D1ConLoadMenu = D2ConLoadMenu = 0;
        D1_loadedConvert = D2_loadedConvert = std::vector<Integer>(3, 0);
        D1_ConvertIndex = D2_ConvertIndex = Array2D<Integer>(3, 3);
        DisplayProfile::setSource([] { return std::vector<DisplayProfile::Screen>{{0, 0, 1440, 875, std::nullopt}}; });
    }
    void TearDown() override {
        AppTest::TearDown();
        DisplayProfile::setSource({});
        GlobalVariables::setLayoutValues(0);
    }

    Window1& window() { return Window1::instance(); }

    // Side s (0 left, 1 right) with no deck loaded, so that its next load
    // reads the deck database.
    static void unloadDecks(int s) {
        using namespace GlobalVariables;
        (s == 0 ? D1CompareLoaded : D2CompareLoaded) = false;
        (s == 0 ? D1ConvertLoaded : D2ConvertLoaded) = false;
        (s == 0 ? D1DefaultRowID : D2DefaultRowID) = 0;
        RgbDecks::heldCompare(s) = {};
        RgbDecks::heldConvert(s) = {};
    }

    QWidget* widget(const char* name, int index = -1) {
        return qobject_cast<QWidget*>(window().control(QString::fromLatin1(name), index));
    }
    // Place of a control in window coordinates.
    QRect at(const char* name, int index = -1) {
        QWidget* w = widget(name, index);
        EXPECT_NE(w, nullptr) << name << "(" << index << ")";
        return w ? window().windowRect(w) : QRect();
    }
    QRect design(const char* name, int index = -1) {
        for (const auto& c : window().controls())
            if (c.name == QLatin1String(name) && c.index == index) return c.design;
        ADD_FAILURE() << "no control " << name << "(" << index << ")";
        return {};
    }
};

}  // namespace RgbWindowTest

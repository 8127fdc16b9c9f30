// The RGB vs RGB window with its reference tables loaded as at start, both
// sides on sRGB (D65) in R'G'B' entry, and helpers that drive its controls
// as a user does.
#pragma once
#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <cmath>

#include "app/app.h"
#include "refdata/reference_loaders.h"
#include "rgb_window_fixture.h"
#include "support/desktop_keys.h"

namespace RgbWindowTest {

inline constexpr GlobalVariables::Integer kAdobe = 1, kProPhoto = 17, kSRGB = 22, kWideGamut = 23;

class ControllerFixture : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        using namespace GlobalVariables;
        Loaders::loadIlluminants();
        Loaders::loadSpaces();
        space1ID = kSRGB;
        space2ID = kSRGB;
        Loaders::loadDefaultModes();
        PrefRGBvsRGB_clipXYZ = "1";
        PrefRGBvsRGB_CAT = "Bradford";
        PrefRGBvsRGB_RGBsp1 = {200, 100, 50};
        PrefRGBvsRGB_RGBsp2 = {20, 140, 220};
        PrefRGBvsRGB_D50sp1 = PrefRGBvsRGB_D50sp2 = 0;
        PrefRGBvsRGB_LabMenuSp1 = PrefRGBvsRGB_LabMenuSp2 = 0;
        PrefRGBvsRGB_LABsp1 = {50, 10, -10};
        PrefRGBvsRGB_LABsp2 = {60, -20, 30};
        GObutton = {0, 0, 0};
        redrawLab = redrawRGB = multiInput = 0;
        i1_EmissionMode = {0, 0};
    }

    // Replaces a box's whole text by typing, as a user does.
    static void type(TextField* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Backspace);
        else TestSupport::typeText(*box, text);
    }
    // Replaces a box's whole text by a paste.
    static void paste(TextField* box, const QString& text) {
        box->setFocus();
        box->selectAll();
        box->insert(text);
    }
    static void wheel(QWidget* w, int angleDelta) {
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, angleDelta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    }
    static QString text(TextField* box) { return box->text(); }
    static QColor clipColour(QLabel* l) { return l->palette().color(QPalette::WindowText); }
    // Gives the window this content size, waits until it has settled, then
    // refreshes the bottom strip once.
    void size(int width, int height) {
        Window1& w = window();
        w.setContentWidth(width);
        w.setContentHeight(height);
        EXPECT_TRUE(QTest::qWaitFor([&w] { return !w.resizingInProgress(); }, 10000)) << "the size settled";
        w.displayCanvas(true);
    }
};

}  // namespace RgbWindowTest

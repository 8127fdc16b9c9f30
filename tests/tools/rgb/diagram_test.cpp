// The xy diagram w2 in the window: its scale and seeds at opening, the
// rebuilt picture and the pointer read-out, and clicks that give a side the
// clicked chromaticity at full level.
#include <QAccessible>
#include <QTest>

#include "app/pictures.h"
#include "controller_fixture.h"
#include "platform/message_service.h"
#include "platform/number_format.h"
#include "support/focus_keys.h"

namespace {

using RgbWindowTest::ControllerFixture;
namespace GV = GlobalVariables;

class Diagram : public ControllerFixture {
protected:
    Messages::Recorder messages;
    void SetUp() override {
        ControllerFixture::SetUp();
        Loaders::loadCIE1931();
        window().Show();
        // The opening's own repaints: the refresh timer's one shot, and what it asked for.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !window().RefreshTimer->isActive(); }, 10000));
        AppTestSupport::processEvents();
    }
    QImage grab() { return window().w2->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    void click(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(window().w2, button, Qt::NoModifier, QPoint(x, y));
    }
};

TEST_F(Diagram, OpeningStoresTheScaleSeedsThePointsAndPlacesTheCanvas) {
    Window1& w = window();
    EXPECT_EQ(w.windowRect(w.w2), QRect(239, 34, 316, 355));
    EXPECT_EQ(w.Dox, 16);
    EXPECT_EQ(w.Doy, 18);
    EXPECT_EQ(w.DW, 286);
    EXPECT_EQ(w.ypix, 306);
    EXPECT_EQ(w.pixpy, 360.0f);
    EXPECT_EQ(w.yrange, 0.85f);
    EXPECT_EQ(GV::drawdata[1][0], float(GV::space1ID));
    EXPECT_EQ(GV::drawdata[2][1], float(GV::illuminantID2));
    EXPECT_TRUE(w.w2->toolTip().startsWith("If Mouse input is enabled, click to select a color."));
}

TEST_F(Diagram, EachPaintRebuildsThePictureOnItsBackground) {
    const QImage shot = grab();
    EXPECT_EQ(shot.size(), QSize(316, 355));
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(Qt::black)) << "frame";
    EXPECT_EQ(shot.pixelColor(32, 324), QColor(0, 0, 0xFD)) << "origin";
    const Pictures::Picture back = Pictures::CIE1931_color_dim();
    ASSERT_TRUE(back);
    EXPECT_EQ(shot.pixelColor(68, 108), back->pixelColor(68, 108)) << "background picture inside the locus";
    EXPECT_EQ(shot.pixelColor(5, 100), QColor(Qt::white)) << "the graph colour outside it";
    // Side 2's colour square, drawn last, where drawdata says.
    EXPECT_EQ(shot.pixelColor(int(GV::drawdata[2][5]), int(GV::drawdata[2][6])), QColor(0xFA, 0x91, 0x00));

    GV::DIMmode = 1;
    GV::grColor = 0xC0C0C0;
    const QImage dim = grab();
    EXPECT_EQ(dim.pixelColor(5, 100), QColor(0xC0, 0xC0, 0xC0)) << "dimmed background";
}

TEST_F(Diagram, PointerReadoutIsWrittenIntoTheKeptPictureAndRemovedOnExit) {
    Window1& w = window();
    grab();  // a pointer left over the canvas by earlier clicks shows its read-out once
    const QImage plain = grab();
    w.w2->MouseMove(145, 206);
    EXPECT_TRUE(w.showMousePos());
    EXPECT_DOUBLE_EQ(w.mousePosition()[0], 113.0 / 360);
    const QImage withReadout = grab();
    EXPECT_FALSE(w.showMousePos()) << "the paint clears the flag";
    EXPECT_EQ(w.gStr, "y: .328");
    EXPECT_EQ(withReadout.pixelColor(242, 116), QColor(Qt::white)) << "blanked read-out area";
    EXPECT_NE(withReadout.copy(240, 114, 55, 37), plain.copy(240, 114, 55, 37));
    w.w2->MouseExit();
    const QImage after = grab();
    EXPECT_EQ(after.copy(240, 114, 55, 37), plain.copy(240, 114, 55, 37)) << "rebuilt without it";

    // Left of the y axis and below the x axis.
    w.w2->MouseMove(0, 354);
    EXPECT_LT(w.mousePosition()[0], 0);
    grab();
    EXPECT_EQ(w.gStr, "y: 0 (clip)");
    GV::PrefRGBvsRGB_clipXYZ = "0";
    w.w2->MouseMove(0, 354);
    grab();
    EXPECT_EQ(w.gStr, "y: -.083");
}

TEST_F(Diagram, ReadoutLines) {
    GV::PrefRGBvsRGB_clipXYZ = "1";
    EXPECT_EQ(Window1::readoutLine("x", 0.3127), "x: .313");
    EXPECT_EQ(Window1::readoutLine("y", 0.3290), "y: .329");
    EXPECT_EQ(Window1::readoutLine("x", -0.0124), "x: 0 (clip)");
    EXPECT_EQ(Window1::readoutLine("x", 0), "x: .000");
    EXPECT_EQ(Window1::readoutLine("x", 1.05), "x: 1.050");
    GV::PrefRGBvsRGB_clipXYZ = "0";
    EXPECT_EQ(Window1::readoutLine("x", -0.0124), "x: -.012");
}

TEST_F(Diagram, ClicksOnTheAxesAreRefusedWithOneMessagePerRun) {
    Window1& w = window();
    const auto before = GV::spRGB;
    const int conversions = w.conversionCount();
    click(32, 200);
    click(100, 324);
    EXPECT_EQ(GV::spRGB, before);
    EXPECT_EQ(w.conversionCount(), conversions);
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_EQ(messages.texts()[0],
              "Mouse input can be done only for POSITIVE x and y values!\nIf the RGB space has negative primaries, you "
              "can use the RGB-Y sliders or enter numbers to go in negative chromaticity zones, but you must first "
              "deselect the \"Clip'xyY' and 'XYZ' to zero...\" checkbox in the \"Math\" tab of the \"Preferences\" "
              "dialog.\n(Message shown only once per session!)");
    EXPECT_TRUE(w.MouseInMsgDone);
}

TEST_F(Diagram, AClickGivesTheSelectedSideTheChromaticityAtFullLevel) {
    Window1& w = window();
    click(33, 323);
    EXPECT_DOUBLE_EQ(w.mousePosition()[0], 1.0 / 360);
    EXPECT_DOUBLE_EQ(w.mousePosition()[1], 1.0 / 360);
    EXPECT_TRUE(messages.texts().empty());
    const double top = std::max({GV::spRGB[0][0], GV::spRGB[0][1], GV::spRGB[0][2]});
    EXPECT_NEAR(top, 255, 1e-9);
    EXPECT_EQ(GV::MAXsp1, top);
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(w.RGBboxSp1[j]->text().toStdString(), Text::formatMask(GV::spRGB[0][j], "#"));
        EXPECT_EQ(w.RGBscrollSp1[j]->Value(), 255 - w.RGBboxSp1[j]->text().toInt()) << "the slider shows the box's figure";
    }
    EXPECT_EQ(GV::drawdata[1][3], float(GV::xyY[0][0]));
    EXPECT_EQ(GV::drawdata[1][4], float(GV::xyY[0][1]));

    // In the gamut: the side's chromaticity is the clicked one.
    click(32 + 113, 324 - 118);  // about (0.3139, 0.3278)
    EXPECT_NEAR(GV::xyY[0][0], 113.0 / 360, 1e-6);
    EXPECT_NEAR(GV::xyY[0][1], 118.0 / 360, 1e-6);
}

// Mended fault: after a luminance step or a click here the channel sliders
// took the channel cut to a whole figure and the boxes the rounded one, so
// that a slider said one above its box (200 for 199; 11 of 15 luminance
// steps, every click) and a key step from there skipped a figure (92 to
// 94). A channel slider says its box's figure, the luminance slider the
// largest box's, and one step of a slider moves its box by one.
TEST_F(Diagram, TheSlidersSayTheirBoxesFiguresAfterLuminanceStepsAndClicks) {
    Window1& w = window();
    const auto figure = [](QWidget* slider) {
        return QAccessible::queryAccessibleInterface(slider)->valueInterface()->currentValue().toDouble();
    };
    const auto agree = [&](const std::string& after) {
        double largest = 0;
        for (int j = 0; j < 3; ++j) {
            const double box = w.RGBboxSp1[j]->text().toDouble();
            largest = std::max(largest, box);
            EXPECT_EQ(figure(w.RGBscrollSp1[j]), box) << after << ", channel " << j;
        }
        EXPECT_EQ(figure(w.YscrollSp1), largest) << after << ", the luminance slider";
    };
    // A step of each channel slider by the keys: its box one up, both say it.
    const auto stepEachChannel = [&](const std::string& after) {
        for (int j = 0; j < 3; ++j) {
            ScrollBar& slider = *w.RGBscrollSp1[j];
            if (slider.Value() == 0) continue;  // at 255: no step up
            const int box = w.RGBboxSp1[j]->text().toInt();
            ASSERT_TRUE(TestSupport::giveKeys(slider));
            ASSERT_TRUE(TestSupport::pressIn(slider, Qt::Key_Up));
            EXPECT_EQ(w.RGBboxSp1[j]->text().toInt(), box + 1) << after << ", channel " << j << ": one step, one figure";
            agree(after + ", a step of channel " + std::to_string(j));
        }
    };
    ScrollBar& luminance = *w.YscrollSp1;
    ASSERT_TRUE(TestSupport::giveKeys(luminance));
    for (int k = 0; k < 15; ++k) {
        ASSERT_TRUE(TestSupport::pressIn(luminance, k < 9 ? Qt::Key_Down : Qt::Key_Up));
        agree("luminance step " + std::to_string(k + 1));
    }
    stepEachChannel("after the luminance steps");
    for (const QPoint at : {QPoint(32 + 113, 324 - 118), QPoint(120, 180), QPoint(200, 230)}) {
        click(at.x(), at.y());
        const std::string where = "a click at " + std::to_string(at.x()) + ", " + std::to_string(at.y());
        agree(where);
        stepEachChannel(where);
    }
}

TEST_F(Diagram, AContextualClickGoesToTheOtherSideWhenItsButtonIsEnabled) {
    Window1& w = window();
    const auto left = GV::spRGB[0];
    click(150, 150, Qt::RightButton);
    EXPECT_EQ(GV::spRGB[0], left) << "side 1 unchanged";
    EXPECT_NEAR(std::max({GV::spRGB[1][0], GV::spRGB[1][1], GV::spRGB[1][2]}), 255, 1e-9);
    EXPECT_NEAR(GV::xyY[1][0], (150.0 - 32) / 360, 1e-6);

    w.ModeConvert_LtoR_set();
    ASSERT_FALSE(w.Sp2RadioButton->isEnabled());
    const auto both = GV::spRGB;
    const int conversions = w.conversionCount();
    click(200, 150, Qt::RightButton);
    EXPECT_EQ(GV::spRGB, both) << "Convert left to right: a contextual click assigns nothing";
    EXPECT_EQ(w.conversionCount(), conversions);
}

TEST_F(Diagram, AClickWithoutAPositiveComponentIsRefused) {
    // A space whose matrix turns every chromaticity negative (a custom
    // space can): nothing to scale to full level.
    const auto matrix = GV::XYZtoRGB[24];
    GV::XYZtoRGB[24] = {{{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}}};
    GV::space1ID = 24;
    const auto before = GV::spRGB;
    click(150, 150);
    EXPECT_EQ(GV::spRGB, before);
    EXPECT_EQ(messages.texts().size(), 1u);
    GV::XYZtoRGB[24] = matrix;
}

}  // namespace

// The launcher's and the RGB vs RGB window's white-point labels as the
// display white-point functions write them, and the frontmost tool by title.
#include <QImage>
#include <QLabel>

#include "app_fixture.h"
#include "instruments/display/white_point.h"
#include "state/loaders.h"
#include "tools/rgb/window1.h"

using namespace AppTestSupport;

namespace {

class DisplayServices : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Loaders::loadIlluminants();
        Loaders::load_CCTuv();
        GlobalVariables::WhitePointCalPos = "RIGHT";
    }

    static bool drawnIn(QLabel* label, QColor colour) {
        const QImage image = label->grab().toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (QColor(image.pixel(x, y)) == colour) return true;
        return false;
    }
};

TEST_F(DisplayServices, WhitePointLabelsOfTheLauncherAndTheRgbWindow) {
    namespace GV = GlobalVariables;
    QLabel* launcher = top().WP_LumCCT;
    GV::WP_reset();
    EXPECT_EQ(launcher->text().toStdString(), "WP (default)\n160 cd/m2\n" + std::to_string(GV::EmissionCCT) + " K");
    EXPECT_TRUE(drawnIn(launcher, QColor(255, 0, 0)));
    EXPECT_FALSE(Window1::exists()) << "a reset does not reach the RGB vs RGB window";

    // A measured white creates the RGB vs RGB window, hidden, to empty its luminance labels.
    GV::EmissionXYZw2 = {114.059, 120, 130.658};
    GV::i1_EmissionLumCal2 = 120;
    GV::WP_evaluate();
    EXPECT_EQ(launcher->text().toStdString(), "WP (RIGHT)\n120 cd/m2\n" + std::to_string(GV::EmissionCCT) + " K");
    EXPECT_TRUE(drawnIn(launcher, QColor(0, 191, 0)));
    ASSERT_TRUE(Window1::exists());
    EXPECT_FALSE(Window1::instance().isVisible());
    EXPECT_EQ(Window1::instance().i1_LumCCT[0]->text(), "");
    EXPECT_EQ(Window1::instance().i1_LumCCT[1]->text(), "");
    EXPECT_TRUE(GV::CalWPsuccess);
    EXPECT_EQ(messages.texts().size(), 1u);
}

TEST_F(DisplayServices, RgbWindowLuminanceLabelsAtTheirDesignPlaces) {
    Window1& w = Window1::instance();
    EXPECT_EQ(w.i1_LumCCT[0]->text(), "") << "the opening refresh clears the design text while nothing is measured";
    EXPECT_EQ(w.windowRect(w.i1_LumCCT[0]), QRect(0, 367, 76, 35));
    EXPECT_EQ(w.windowRect(w.i1_LumCCT[1]), QRect(555, 367, 76, 35));
}

TEST_F(DisplayServices, FrontmostToolByTitle) {
    top();
    EXPECT_EQ(GlobalVariables::frontmostTool(), "Orvanel Velquor ") << "the launcher alone: its own title";

    ToolWindow& cri = ToolTable::window(ToolTable::CRI);
    ToolWindow& munsell = ToolTable::window(ToolTable::Munsell);
    munsell.Show();
    cri.Show();
    EXPECT_EQ(GlobalVariables::frontmostTool(), "CRI") << "nearer the front, though created first";
    munsell.Show();
    EXPECT_EQ(GlobalVariables::frontmostTool(), "Munsell");

    QWidget about;
    about.setWindowTitle("About Orvanel Velquor 0.1");
    about.show();
    WindowRegistry::instance().bringToFront(&about);
    EXPECT_EQ(GlobalVariables::frontmostTool(), "Munsell") << "a title holding the caption anywhere is skipped";
    about.close();
    WindowRegistry::instance().remove(&about);

    munsell.Hide();
    cri.Hide();
    EXPECT_EQ(GlobalVariables::frontmostTool(), "Orvanel Velquor") << "hidden tools only";
}

}  // namespace

// "Save image..." of the Whiteness window: the nothing-to-save message, the
// scale question, the save dialog, each format written and read back with
// its extension, Cancel, a read-only file, a drawing error (logged on the
// canvas, told when saving), and the poll running again.
#include <gtest/gtest.h>

#include <QImageReader>
#include <filesystem>

#include "app/file_types.h"
#include "app/pictures.h"
#include "app/top_window.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"
#include "support/temp_files.h"
#include "tools/whiteness/whiteness_window.h"
#include "whiteness_fixture.h"

namespace {

namespace fs = std::filesystem;
namespace GV = GlobalVariables;
using Messages::Answer;

const std::string kNothing = "There is nothing to save! Please select to show at least one sample.";

class WhImageSaveTest : public WhitenessTestSupport::WindowTest {
protected:
    // Paper on white and with the filter, so that a curve is shown.
    Whiteness& measured() { return paper(flat(0.85), flat(0.8)); }
    std::string path(const std::string& name) const { return (files.path() / name).string(); }
    TestSupport::TempDir files;
};

}  // namespace

TEST_F(WhImageSaveTest, NothingShownIsNothingToSave) {
    Whiteness& w = window();
    for (int k = 0; k < 6; ++k) w.WhShowBox[k]->setValue(false);
    // A checked but disabled box does not count.
    w.WhShowBox[1]->setValue(true);
    w.WhShowBox[1]->setEnabled(false);
    top().setTimerToolsMode(0);
    Messages::Recorder r;
    w.SaveImage->click();
    ASSERT_EQ(r.requests().size(), 1u);
    EXPECT_EQ(r.requests()[0].text, kNothing);
    EXPECT_EQ(top().timerToolsMode(), 0) << "the poll keeps its mode";
}

TEST_F(WhImageSaveTest, EachFormatIsWrittenWithItsExtensionAndReadsBack) {
    Whiteness& w = measured();
    const std::string png = FileTypes::qtFilter("image/png"), bmp = FileTypes::qtFilter("image/bmp"),
                      jpg = FileTypes::qtFilter("image/jpg");
    struct Case {
        int scaleButton;  // 0 "1X scale", 1 "2X scale"
        std::string filter, chosen, written;
        const char* format;
        QSize size;
    };
    const Case cases[] = {
        {1, png, "two", "two.png", "png", {906, 734}},
        {0, bmp, "one.bmp", "one.bmp", "bmp", {453, 367}},
        {0, jpg, "one.tif", "one.tif.jpg", "jpeg", {453, 367}},
        {1, "", "plain.tif", "plain.tif.jpg", "jpeg", {906, 734}},
        {0, png, "upper.PNG", "upper.PNG", "png", {453, 367}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        Messages::Recorder r;
        r.queue(Answer(c.scaleButton));
        r.queue(Answer(0, path(c.chosen), c.filter));
        top().setTimerToolsMode(0);
        const int beeps = AppTestSupport::beeps();
        w.SaveImage->click();
        ASSERT_EQ(r.requests().size(), 2u) << "no message after a good save";
        const Messages::Request& q = r.requests()[0];
        EXPECT_EQ(q.kind, Messages::Kind::Question);
        EXPECT_EQ(q.text, "Select the image scale (larger scale = larger image).");
        EXPECT_EQ(q.detail, "A 1X scale is equivalent to a screenshot. A 2X scale is recommended for printing.");
        EXPECT_EQ(q.buttons, (std::vector<std::string>{"1X scale", "2X scale"}));
        EXPECT_EQ(q.defaultButton, 1);
        EXPECT_EQ(q.cancelButton, 0) << "Escape answers 1X";
        EXPECT_EQ(AppTestSupport::beeps(), beeps + 1);
        const Messages::Request& d = r.requests()[1];
        EXPECT_EQ(d.title, "Save an image of the Graph tools");
        EXPECT_EQ(d.fileName, c.scaleButton == 1 ? "Whiteness_Image_2X-scale" : "Whiteness_Image_1X-scale");
        EXPECT_EQ(d.filter, png + ";;" + bmp + ";;" + jpg);
        QImageReader reader(QString::fromStdString(path(c.written)));
        EXPECT_EQ(reader.format().toStdString(), c.format);
        EXPECT_EQ(reader.size(), c.size);
        EXPECT_EQ(top().timerToolsMode(), 2) << "the poll runs again";
        if (c.written != c.chosen) {
            EXPECT_FALSE(fs::exists(path(c.chosen)));
        }
    }
    // The 2X PNG as drawn: the R = 1 line at row 108, the legend swatch of paper on white.
    const QImage two(QString::fromStdString(path("two.png")));
    EXPECT_EQ(two.pixel(200, 108) & 0xFFFFFF, 0x8887FFu);
    EXPECT_EQ(two.pixel(40, 450) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(two.pixel(40, 480) & 0xFFFFFF, 0x0000FFu) << "then paper with the filter";
    EXPECT_EQ(two.pixel(600, 300) & 0xFFFFFF, 0xFFFFFFu) << "opaque white ground";
}

TEST_F(WhImageSaveTest, CancelReadOnlyAndAnExistingOtherName) {
    Whiteness& w = measured();
    {
        Messages::Recorder r;
        r.queue(Answer(1));
        r.queue(Answer(0, ""));
        top().setTimerToolsMode(0);
        w.SaveImage->click();
        EXPECT_EQ(r.requests().size(), 2u) << "no message after Cancel";
        EXPECT_TRUE(fs::is_empty(files.path()));
        EXPECT_EQ(top().timerToolsMode(), 2);
    }
    {
        const std::string ro = path("ro.png");
        TestSupport::writeFile(ro, "old");
        fs::permissions(ro, fs::perms::owner_read, fs::perm_options::replace);
        Messages::Recorder r;
        r.queue(Answer(0));
        r.queue(Answer(0, ro, FileTypes::qtFilter("image/png")));
        w.SaveImage->click();
        ASSERT_EQ(r.requests().size(), 3u);
        EXPECT_EQ(r.requests()[2].text, "(EM-34) The < ro.png > file may be opened in another program, or set as "
                                        "read-only, or hidden.\nThe data was NOT saved!");
        EXPECT_EQ(TestSupport::readFile(ro), "old");
        EXPECT_EQ(top().timerToolsMode(), 2);
    }
    {
        // "graph" with the PNG filter becomes "graph.png", which exists: asked first, Cancel writes nothing.
        TestSupport::writeFile(path("graph.png"), "kept");
        Messages::Recorder r;
        r.queue(Answer(0));
        r.queue(Answer(0, path("graph"), FileTypes::qtFilter("image/png")));
        r.queue(Answer(1));
        w.SaveImage->click();
        ASSERT_EQ(r.requests().size(), 3u);
        EXPECT_EQ(r.requests()[2].kind, Messages::Kind::Question);
        EXPECT_EQ(TestSupport::readFile(path("graph.png")), "kept");
    }
}

TEST_F(WhImageSaveTest, ADrawingErrorIsLoggedOnTheCanvasAndToldWhenSaving) {
    Whiteness& w = measured();
    struct Restore {
        ~Restore() { Pictures::setLoader({}); }
    } restore;
    Pictures::setLoader([](const std::string&) -> Pictures::Picture { throw std::runtime_error("no strip"); });
    {
        Messages::Recorder r;
        w.spectrumDraw(0);
        EXPECT_TRUE(w.spectrumPict.isNull()) << "nothing drawn";
        EXPECT_TRUE(r.requests().empty()) << "a paint raises no dialog";
    }
    {
        Messages::Recorder r;
        r.queue(Answer(1));
        top().setTimerToolsMode(0);
        w.SaveImage->click();
        ASSERT_EQ(r.requests().size(), 2u) << "no save dialog";
        EXPECT_EQ(r.requests()[1].text, "(EM-39) An unknown Exception error occured when saving the file.\n"
                                        "Please contact Orvanel for help.");
        EXPECT_EQ(top().timerToolsMode(), 2);
    }
    Pictures::setLoader({});
    w.spectrumDraw(0);
    EXPECT_FALSE(w.spectrumPict.isNull()) << "drawn again once the pictures load";
}

TEST_F(WhImageSaveTest, ARepaintDuringTheSaveDialogLeavesTheSavedPicture) {
    Whiteness& w = measured();
    const std::string file = path("during.png");
    Messages::setHandler([&](const Messages::Request& q) {
        if (q.kind == Messages::Kind::Question) return Answer(1);  // 2X
        w.spectrumDraw(0);  // the canvas repaints meanwhile
        return Answer(0, file, FileTypes::qtFilter("image/png"));
    });
    w.SaveImage->click();
    Messages::setHandler({});
    EXPECT_EQ(QImageReader(QString::fromStdString(file)).size(), QSize(906, 734));
    EXPECT_EQ(w.spectrumPict.size(), QSize(453, 367)) << "the canvas picture of the repaint";
}

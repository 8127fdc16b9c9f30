// Graph's saves through the program's real save dialog, answered with typed
// names: "Save to file..." and "Save image..." each open in the folder where
// their kind of file (text, image) was last saved, and a name typed without
// an extension gets the chosen type's before the dialog asks about
// replacing a file of that name; a name with its own extension keeps it
// when the save writes that format.
#include <QImageReader>
#include <filesystem>

#include "instruments/poll_pause.h"
#include "graph_fixture.h"
#include "support/save_dialog_typist.h"

namespace {

namespace fs = std::filesystem;

class GraphSaveDialog : public GraphTest::Fixture {};

TEST_F(GraphSaveDialog, DataAndImageOpenInTheirLastFolderAndGetTheirExtension) {
    Graph& w = measuredInSideOne();
    Messages::setHandler({});  // from here the real Qt dialogs, not the fixture's recorder

    const fs::path data = dir.path() / "data", images = dir.path() / "images";
    fs::create_directory(data);
    fs::create_directory(images);
    TestSupport::SaveDialogTypist typist(
        {(data / "lamp").string(), (images / "plots").string(), "lamp", "plots.jpg"}, /*replace=*/true);
    w.Export->click();
    w.SaveImage->click();
    TestSupport::writeFile(data / "lamp.txt", "older");
    w.Export->click();  // lamp.txt is there now: replaced on Yes
    w.SaveImage->click();

    ASSERT_EQ(typist.dialogs().size(), 4u);
    EXPECT_EQ(typist.dialogs()[0].filter, "text (*.txt)");
    EXPECT_EQ(typist.dialogs()[1].filter, "PNG image (*.png)");
    EXPECT_EQ(typist.dialogs()[2].folder, data.string()) << "where the last text file went, not the image";
    EXPECT_EQ(typist.dialogs()[3].folder, images.string());
    EXPECT_EQ(typist.questions(), std::vector<std::string>{"lamp.txt already exists.\nDo you want to replace it?"});
    EXPECT_FALSE(fs::exists(data / "lamp"));
    EXPECT_EQ(TestSupport::readFile(data / "lamp.txt").rfind("CGATS.17", 0), 0u);
    EXPECT_FALSE(fs::exists(images / "plots"));
    EXPECT_EQ(QImageReader(QString::fromStdString((images / "plots.png").string())).format(), "png");
    EXPECT_EQ(QImageReader(QString::fromStdString((images / "plots.jpg").string())).format(), "jpeg");
    EXPECT_FALSE(fs::exists(images / "plots.jpg.png"));
}

// Mended fault: "plots.gif" got PNG bytes under the .gif name. A typed
// extension that no image type writes is followed by the chosen type's, and
// the question names that file.
TEST_F(GraphSaveDialog, AnImageNameOfAnotherFormatGetsTheChosenTypesExtension) {
    Graph& w = measuredInSideOne();
    Messages::setHandler({});
    const PollPause quiet;  // no message of the stand-in instrument's button poll over the dialogs

    TestSupport::writeFile(dir.path() / "plots.gif.png", "older");
    {
        TestSupport::SaveDialogTypist typist({(dir.path() / "plots.gif").string()}, /*replace=*/false);
        w.SaveImage->click();
        EXPECT_EQ(typist.questions(), std::vector<std::string>{"plots.gif.png already exists.\nDo you want to replace it?"});
        EXPECT_EQ(TestSupport::readFile(dir.path() / "plots.gif.png"), "older");
    }
    {
        TestSupport::SaveDialogTypist typist({(dir.path() / "plots.gif").string()}, /*replace=*/true);
        w.SaveImage->click();
        EXPECT_EQ(typist.questions().size(), 1u);
        EXPECT_EQ(typist.dialogs().size(), 1u) << "Yes closes the dialog";
    }
    EXPECT_FALSE(fs::exists(dir.path() / "plots.gif"));
    EXPECT_EQ(QImageReader(QString::fromStdString((dir.path() / "plots.gif.png").string())).format(), "png");
}

// Mended fault: ":plot" gave no message and ":plot.png" was written into
// the program's working folder, not the folder the dialog showed.
TEST_F(GraphSaveDialog, AnImageNameBeginningWithAColonIsAFileInTheFolderShown) {
    Graph& w = measuredInSideOne();
    Messages::setHandler({});
    const PollPause quiet;
    const fs::path images = dir.path() / "images";
    fs::create_directory(images);
    TestSupport::SaveDialogTypist typist({(images / "first").string(), ":plot"}, /*replace=*/false);
    w.SaveImage->click();
    w.SaveImage->click();  // in the folder of the last image
    EXPECT_TRUE(typist.questions().empty());
    EXPECT_EQ(QImageReader(QString::fromStdString((images / ":plot.png").string())).format(), "png");
    EXPECT_FALSE(fs::exists(fs::current_path() / ":plot.png"));
}

}  // namespace

#include <gtest/gtest.h>

#include "platform/message_service.h"
#include "platform/whole_file.h"
#include "support/temp_files.h"

namespace {

TEST(MessageService, HandlerSeesEveryRequestAndGivesTheAnswer) {
    Messages::Recorder rec;
    rec.queue({});  // the message box
    Messages::Answer quit;
    quit.button = 0;
    rec.queue(quit);
    Messages::Answer path;
    path.path = "/tmp/out.txt";
    rec.queue(path);
    Messages::Answer dialogResult;
    dialogResult.button = 7;
    rec.queue(dialogResult);

    Messages::show("WARNING: Preferences could not be read.");
    const int chosen = Messages::ask("Do you really want to close the program?",
                                     "Tool data will not be saved automatically!", {"Quit", "Cancel"}, 0, 1);
    const std::string saved = Messages::saveFile("Save report", "/tmp", "report.txt", "Text (*.txt)");
    bool ran = false;
    const int modalResult = Messages::modal("CRI_TuneSet", [&] { ran = true; return 1; });

    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(saved, "/tmp/out.txt");
    EXPECT_EQ(modalResult, 7);
    EXPECT_FALSE(ran) << "a modal dialog must not run under a test handler";
    ASSERT_EQ(rec.requests().size(), 4u);
    EXPECT_EQ(rec.requests()[0].kind, Messages::Kind::Message);
    EXPECT_EQ(rec.requests()[1].detail, "Tool data will not be saved automatically!");
    EXPECT_EQ(rec.requests()[1].cancelButton, 1);
    EXPECT_EQ(rec.requests()[2].fileName, "report.txt");
    EXPECT_EQ(rec.requests()[3].text, "CRI_TuneSet");
    EXPECT_EQ(rec.texts(), (std::vector<std::string>{"WARNING: Preferences could not be read.",
                                                     "Do you really want to close the program?"}));
}

// While the program ends unasked, a loop that tells of row after row is not
// held by its messages: nothing reaches the screen or the handler, and each
// request gets what closing it as by Cancel gives.
TEST(MessageService, WhileTheProgramEndsEveryRequestGetsItsCancelAtOnce) {
    Messages::Recorder rec;
    for (int i = 0; i < 8; ++i) rec.queue({5, "/tmp/chosen.txt"});  // what a passed-on request would get
    Messages::setEnding(true);
    struct Case {
        std::vector<std::string> buttons;
        int cancel;
        int answer;
    };
    const Case questions[] = {{{"Continue", "Overwrite ALL!", "Cancel"}, 2, 2},  // its Cancel button
                              {{"OK"}, -1, 0},                                  // a box of one button: that one
                              {{"OK", "Try to connect"}, -1, -1}};              // none
    for (const Case& c : questions) EXPECT_EQ(Messages::ask("Question", {}, c.buttons, 0, c.cancel), c.answer);
    Messages::show("The Illuminance is less than 1 lux. Please redo this measurement.");
    EXPECT_EQ(Messages::openFile("Open", "/tmp", "Text (*.txt)"), "");
    EXPECT_EQ(Messages::saveFile("Save", "/tmp", "a.txt", "Text (*.txt)"), "");
    EXPECT_EQ(Messages::chooseFolder("Folder", "/tmp"), "");
    bool ran = false;
    EXPECT_EQ(Messages::modal("CRI_TuneSet", [&] { ran = true; return 1; }), 0);
    Messages::setEnding(false);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(rec.requests().empty()) << rec.requests().front().text;

    Messages::show("After the end was given up");
    EXPECT_EQ(rec.texts(), std::vector<std::string>{"After the end was given up"});
}

// Mended fault: a save dialog without a remembered folder opened in the
// program's working directory.
TEST(MessageService, SaveDialogWithoutAFolderOpensInDocumentsOrHome) {
    TestSupport::TempDir home;
    TestSupport::ScopedEnv homeVar("HOME", home.path().string());
    TestSupport::ScopedEnv config("XDG_CONFIG_HOME", (home / ".config").string());
    Messages::Recorder rec;
    Messages::saveFile("Save", "", "a.txt", "");
    std::filesystem::create_directory(home / "Documents");
    Messages::saveFile("Save", "", "a.txt", "");
    Messages::saveFileAndFilter("Save", "Save the report as:", "", "a.txt", "");
    Messages::saveFile("Save", "/tmp", "a.txt", "");  // a remembered folder is kept
    ASSERT_EQ(rec.requests().size(), 4u);
    EXPECT_EQ(rec.requests()[0].directory, home.path().string()) << "no Documents folder: home";
    EXPECT_EQ(rec.requests()[1].directory, (home / "Documents").string());
    EXPECT_EQ(rec.requests()[2].directory, (home / "Documents").string());
    EXPECT_EQ(rec.requests()[3].directory, "/tmp");
}

// Mended faults: a save dialog whose caller fixes no folder opened in the
// Documents or home folder every time; and it opened where a save had been
// given up or had failed. It opens where a file of its kind was last
// written, and a folder the caller gives is kept.
TEST(MessageService, SaveDialogOpensWhereItsKindOfFileWasLastWritten) {
    TestSupport::TempDir home, reports, images, fixed, unwritten;
    TestSupport::ScopedEnv homeVar("HOME", home.path().string());
    TestSupport::ScopedEnv config("XDG_CONFIG_HOME", (home / ".config").string());
    const std::string text = "text (*.txt)", png = "PNG image (*.png);;JPEG image (*.jpg *.jpeg)";
    Messages::Recorder rec;
    for (const Messages::Answer& a :
         {Messages::Answer(0, (reports / "a.txt").string()), Messages::Answer(0, (images / "a.png").string()),
          Messages::Answer(), Messages::Answer(), Messages::Answer(0, (fixed / "b.icc").string()),
          Messages::Answer(0, (fixed / "c.txt").string()), Messages::Answer(0, (unwritten / "d.txt").string())})
        rec.queue(a);
    // A save as the program makes it: the chosen file written whole.
    const auto written = [](const std::string& path) {
        if (!path.empty()) Files::writeWhole(path, "1\n");
    };
    written(Messages::saveFile("Save", "", "a", text));
    written(Messages::saveFileAndFilter("Save an image", "Select a file format", "", "a", png).path);
    written(Messages::saveFile("Save", "", "b", text));                       // 2 (cancelled)
    written(Messages::saveFile("Save", "", "b", "BMP image (*.bmp)"));        // 3 (cancelled)
    written(Messages::saveFile("Save", "", "b", "ICC profile/ICC (*.icc)"));  // 4
    written(Messages::saveFile("Save", fixed.path().string(), "c", text));    // 5
    // 6: chosen, but the save failed (as in a folder the user cannot write).
    EXPECT_EQ(Messages::saveFile("Save", "", "d", text), (unwritten / "d.txt").string());
    Files::writeWhole(unwritten / "other.txt", "a file of no dialog's\n");
    Messages::saveFile("Save", "", "d", text);                       // 7
    Messages::saveFile("Save", "", "d", "ICC profile/ICM (*.icm)");  // 8
    ASSERT_EQ(rec.requests().size(), 9u);
    EXPECT_EQ(rec.requests()[2].directory, reports.path().string());
    EXPECT_EQ(rec.requests()[3].directory, images.path().string()) << "every image format is one kind";
    EXPECT_EQ(rec.requests()[5].directory, fixed.path().string()) << "a folder the caller gives is kept";
    EXPECT_EQ(rec.requests()[6].directory, fixed.path().string()) << "and remembered for its kind";
    EXPECT_EQ(rec.requests()[7].directory, fixed.path().string()) << "not where nothing of the dialog's was written";
    EXPECT_EQ(rec.requests()[8].directory, fixed.path().string()) << ".icc and .icm are one kind";

    std::filesystem::remove(fixed / "b.icc");
    std::filesystem::remove(fixed / "c.txt");
    std::filesystem::remove(fixed.path());
    Messages::saveFile("Save", "", "e", text);
    EXPECT_EQ(rec.requests().back().directory, home.path().string()) << "a folder that is gone: home";

    // A save that writes files named after the chosen one, never the chosen
    // name itself (the targets' three images): the folder of one written counts.
    TestSupport::TempDir targets;
    Messages::SaveNaming three;
    three.files = [](const std::string& path) {
        return std::vector<std::string>{path + "_1.png", path + "_2.png", path + "_3.png"};
    };
    rec.queue(Messages::Answer(0, (targets / "t").string()));
    const std::string chosen = Messages::saveFile("Save", "", "t", "PNG image (*.png)", three);
    Files::writeWhole(chosen + "_2.png", "1\n");
    Messages::saveFile("Save", "", "u", png);
    EXPECT_EQ(rec.requests().back().directory, targets.path().string()) << "a save of several files";
}

TEST(MessageService, WithoutHandlerOrWidgetsNothingBlocks) {
    // No QApplication here: the default answers come back at once.
    EXPECT_EQ(Messages::ask("Question?", "", {"Yes", "No"}, 1, 1), 1);
    EXPECT_EQ(Messages::openFile("Open", "/tmp", ""), "");
    EXPECT_EQ(Messages::modal("Dialog", [] { return 3; }), 3);
}

TEST(MessageService, RecorderRemovesItselfWhenDone) {
    {
        Messages::Recorder rec;
        Messages::show("inside");
        EXPECT_EQ(rec.texts().size(), 1u);
    }
    Messages::Recorder outer;
    EXPECT_TRUE(outer.requests().empty());
}

}  // namespace

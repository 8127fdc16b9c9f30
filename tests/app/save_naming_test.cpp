// The save dialog asks about the files a save writes, by their names, before
// it closes: the name the save gives a typed one (its own extension rule) and
// the files it writes from that name (several images named after it), never
// the typed name when that is not written. No keeps the files and the dialog
// open. A test handler's answer is named and asked about the same way.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/message_service.h"
#include "support/save_dialog_typist.h"
#include "support/temp_files.h"

namespace {

namespace fs = std::filesystem;

// A save that writes its text files as ".txt", whatever was typed.
Messages::SaveNaming txtAlways() {
    Messages::SaveNaming n;
    n.name = [](const std::string& path, const std::string&) {
        return path.ends_with(".txt") ? path : path + ".txt";
    };
    return n;
}

// A save that writes two pictures named after the chosen one.
Messages::SaveNaming twoPictures() {
    Messages::SaveNaming n;
    n.files = [](const std::string& path) {
        const std::string base = path.substr(0, path.size() - 4);
        return std::vector<std::string>{base + "_1.png", base + "_2.png"};
    };
    return n;
}

std::string save(const TestSupport::TempDir& dir, const std::string& filter, const Messages::SaveNaming& naming) {
    return Messages::saveFile("Save", dir.path().string(), "", filter, naming);
}

TEST(SaveNaming, TheRealDialogAsksAboutTheFileTheSaveWrites) {
    TestSupport::TempDir dir;
    TestSupport::writeFile(dir / "x.csv", "typed name");
    TestSupport::writeFile(dir / "x.csv.txt", "kept");
    {
        TestSupport::SaveDialogTypist typist({"x.csv", "y.csv"}, /*replace=*/false);
        EXPECT_EQ(save(dir, "text (*.txt)", txtAlways()), (dir / "y.csv.txt").string());
        EXPECT_EQ(typist.questions(), std::vector<std::string>{"x.csv.txt already exists.\nDo you want to replace it?"});
        EXPECT_EQ(typist.dialogs().size(), 2u) << "No keeps the dialog open for another name";
    }
    {
        TestSupport::SaveDialogTypist typist({"x.csv"}, /*replace=*/true);
        EXPECT_EQ(save(dir, "text (*.txt)", txtAlways()), (dir / "x.csv.txt").string());
        EXPECT_EQ(typist.questions().size(), 1u);
    }
    {
        // A name of its own extension, written as typed, is asked about as before.
        TestSupport::SaveDialogTypist typist({"x.csv"}, /*replace=*/false);
        EXPECT_EQ(save(dir, "text (*.txt)", {}), "");
        EXPECT_EQ(typist.questions(), std::vector<std::string>{"x.csv already exists.\nDo you want to replace it?"});
    }
    EXPECT_EQ(TestSupport::readFile(dir / "x.csv.txt"), "kept");
}

TEST(SaveNaming, TheRealDialogAsksOnceAboutEveryFileWrittenFromTheName) {
    TestSupport::TempDir dir;
    TestSupport::writeFile(dir / "T.png", "never written, never asked about");
    TestSupport::writeFile(dir / "T_1.png", "kept");
    TestSupport::writeFile(dir / "T_2.png", "kept");
    TestSupport::writeFile(dir / "U.png", "never written");
    TestSupport::writeFile(dir / "U_2.png", "kept");
    {
        // No to both questions, then Escape: nothing chosen.
        TestSupport::SaveDialogTypist typist({"T", "U"}, /*replace=*/false);
        EXPECT_EQ(save(dir, "PNG image (*.png)", twoPictures()), "");
        EXPECT_EQ(typist.questions(),
                  (std::vector<std::string>{"T_1.png and T_2.png already exist.\nDo you want to replace them?",
                                            "U_2.png already exists.\nDo you want to replace it?"}));
    }
    {
        // The chosen name alone exists: it is not written, so nothing is asked.
        TestSupport::SaveDialogTypist typist({"V"}, /*replace=*/false);
        TestSupport::writeFile(dir / "V.png", "never written");
        EXPECT_EQ(save(dir, "PNG image (*.png)", twoPictures()), (dir / "V.png").string());
        EXPECT_TRUE(typist.questions().empty());
    }
}

// Mended faults: a quoted name, a name of blanks or holding "*", and one
// ending in "/" went past the question to Qt, which replaced a file; a name
// beginning with ":" was written outside the folder shown. Each name that
// gives no file is refused with its reason, the dialog staying open; the
// others are read as a plain name in the folder shown, asked about once.
TEST(SaveNaming, TheRealDialogReadsEveryNameInItsFolderOrSaysWhyNot) {
    TestSupport::TempDir dir;
    fs::create_directory(dir / "sub");
    for (const char* name : {"old.txt", "keep.txt", " .txt", "sub/:zz.txt"})
        TestSupport::writeFile(dir / name, "kept");
    const std::string longName(260, 'n');
    const struct {
        std::string typed, seen;  // seen: the start of the message or question it gets
    } cases[] = {
        {"\"old.txt\"", "old.txt already exists."},
        {" \"old\" ", "old.txt already exists."},
        {"keep/", "There is no folder \"" + (dir / "keep").string() + "\"."},
        {" ", "The file name holds only blanks."},
        {"\" \"", "The file name holds only blanks."},
        {"*", "A file name cannot hold \"*\" or \"?\""},
        {"a?", "A file name cannot hold \"*\" or \"?\""},
        {"\"a\" \"b\"", "A file name cannot hold quotation marks"},
        {"a\"", "A file name cannot hold quotation marks"},
        {"missing/x", "There is no folder \"" + (dir / "missing").string() + "\"."},
        {"sub", ""},  // goes into the folder
        {longName, "The name \"" + longName + ".txt\" is too long for a file"},
        {":zz", ":zz.txt already exists."},
    };
    std::vector<std::string> typed;
    for (const auto& c : cases) typed.push_back(c.typed);
    typed.push_back(":new");
    TestSupport::SaveDialogTypist typist(typed, /*replace=*/false);
    EXPECT_EQ(save(dir, "text (*.txt)", {}), (dir / "sub" / ":new.txt").string());
    std::vector<std::string> expected, seen;
    for (const auto& c : cases)
        if (!c.seen.empty()) expected.push_back(c.seen);
    for (std::size_t i = 0; i < typist.questions().size(); ++i)
        seen.push_back(typist.questions()[i].substr(0, i < expected.size() ? expected[i].size() : std::string::npos));
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(typist.dialogs().back().folder, (dir / "sub").string());
    for (const char* name : {"old.txt", "keep.txt", " .txt", "sub/:zz.txt"})
        EXPECT_EQ(TestSupport::readFile(dir / name), "kept") << name;
    EXPECT_FALSE(fs::exists(fs::current_path() / ":zz.txt"));
}

TEST(SaveNaming, AHandlersAnswerIsNamedAndAskedAboutLikeTheDialog) {
    TestSupport::TempDir dir;
    TestSupport::writeFile(dir / "x.csv.txt", "kept");
    TestSupport::writeFile(dir / "T_2.png", "kept");
    const std::string typed = (dir / "x.csv").string();
    Messages::Recorder r;
    r.queue({0, typed});
    r.queue({1});  // No
    r.queue({0, typed});
    r.queue({0});  // Yes
    r.queue({0, (dir / "x.csv.txt").string()});  // the answer confirms its own name
    r.queue({0, (dir / "T.png").string()});      // No by default
    EXPECT_EQ(save(dir, "text (*.txt)", txtAlways()), "");
    EXPECT_EQ(save(dir, "text (*.txt)", txtAlways()), (dir / "x.csv.txt").string());
    EXPECT_EQ(save(dir, "text (*.txt)", txtAlways()), (dir / "x.csv.txt").string());
    EXPECT_EQ(save(dir, "PNG image (*.png)", twoPictures()), "");
    EXPECT_EQ(r.texts(), (std::vector<std::string>{"x.csv.txt already exists.\nDo you want to replace it?",
                                                   "x.csv.txt already exists.\nDo you want to replace it?",
                                                   "T_2.png already exists.\nDo you want to replace it?"}));
    EXPECT_EQ(Messages::replaceQuestion({"/a/W.png", "/a/G.png", "/a/D.png"}),
              "W.png, G.png and D.png already exist.\nDo you want to replace them?");
}

}  // namespace

// The program's start on a preferences file that its user cannot read, run
// as a child process as an ordinary user (root reads every file).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/startup_probe_run.h"
#include "support/temp_files.h"

namespace fs = std::filesystem;

namespace {

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Mended fault: the start said that the file could not be read, ran on zeros
// and empty texts, and the quit wrote them over the file: the chosen
// adaptation, both RGB vs RGB spaces and the custom space were lost for good.
// Now the quit says once that the session's changes are not kept and leaves
// every byte; the next start that can read the file has it all.
TEST(UnreadablePreferences, AreNeverWrittenOverAndTheNextStartReadsThemWhole) {
    SKIP_UNLESS_PROGRAM_CAN_BE_HANDED_OVER();
    TestSupport::TempDir home;
    const fs::path file = home.path() / "data" / "Orvanel" / "data8.kzp";
    const TestSupport::ProbeRun::Options ordinary{.ordinaryUser = true};
    TestSupport::giveToProbeUser(home.path());
    {
        TestSupport::ProbeRun first(home.path(), ordinary);
        ASSERT_TRUE(first.end(std::chrono::seconds(60))) << first.output();
        ASSERT_EQ(first.exitCode(), 0) << first.output();
    }
    // The person's own settings, as a session with them writes them.
    std::string text = TestSupport::readFile(file);
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"PrefRGBvsRGB_CAT: \"\"",
                                                                       "PrefRGBvsRGB_CAT: \"Bradford\""},
                                   {"space2ID: \"22\"", "space2ID: \"24\""},
                                   {"Custom_SpaceName: \"Adobe D50 g18\"", "Custom_SpaceName: \"Studio\""}}) {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    }
    TestSupport::writeFile(file, text);
    fs::permissions(file, fs::perms::none);

    std::string said;
    {
        TestSupport::ProbeRun unread(home.path(), ordinary);
        ASSERT_TRUE(unread.end(std::chrono::seconds(60))) << unread.output();
        EXPECT_EQ(unread.exitCode(), 0) << unread.output();
        said = unread.output();
    }
    EXPECT_NE(said.find("MESSAGE: (Exception error) There was a problem reading the preferences file.\nCannot open \"" +
                        file.string() + "\": Permission denied Error No.: 13;"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("MESSAGE: WARNING: Preferences could not be read.\n"), std::string::npos) << said;
    EXPECT_NE(said.find("LAUNCHER\n"), std::string::npos) << said;
    const std::string notKept = "MESSAGE: WARNING: This session's changes to the preferences are not kept: the "
                                "preferences file \"" + file.string() +
                                "\" could not be read at start (Permission denied), and it is not written over, "
                                "so that nothing in it is lost.\n";
    EXPECT_EQ(count(said, notKept), 1u) << said;
    EXPECT_EQ(said.find("could not be saved"), std::string::npos) << said;

    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
    EXPECT_EQ(TestSupport::readFile(file), text) << "the quit wrote over the file";

    TestSupport::ProbeRun next(home.path(), ordinary);
    ASSERT_TRUE(next.end(std::chrono::seconds(60))) << next.output();
    EXPECT_EQ(next.output().find("MESSAGE:"), std::string::npos) << next.output();
    const std::string after = TestSupport::readFile(file);
    for (const char* line : {"PrefRGBvsRGB_CAT: \"Bradford\"\n", "space2ID: \"24\"\n", "Custom_SpaceName: \"Studio\"\n",
                             "Custom_SpaceCode: \"99020101\"\n", "DeltaPad: \"0.2\"\n"})
        EXPECT_NE(after.find(line), std::string::npos) << line << after;
}

}  // namespace

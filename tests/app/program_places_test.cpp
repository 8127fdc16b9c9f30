// Mended fault: in a tree built under a umask of 077 or 027 (a hardened
// root profile), the program placed for the ordinary user kept its modes
// (0700 by a link or a copy, its database 0600): that user's start failed
// with no output, and twelve tests failed, eleven without a reason. What is
// placed is now readable and runnable by that user, or the place says why.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/program_places.h"
#include "support/temp_files.h"

namespace fs = std::filesystem;

namespace {

mode_t modeOf(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

TEST(ProgramPlaces, WhatIsPlacedFromATreeThatShutsOthersOutIsOpenToTheProbesUser) {
    if (::geteuid() != 0) GTEST_SKIP() << "the ordinary user is another user only where the tests run as root";
    // A built tree as a umask of 077 leaves it: the program 0700, its database 0600, its pictures' folder 0700.
    TestSupport::TempDir tree;
    const fs::path built = tree / "velquor_startup_probe";
    ASSERT_TRUE(TestSupport::writeFile(built, "#!/bin/sh\n"));
    ASSERT_TRUE(TestSupport::writeFile(tree / "ColorDecks_R2.kzq", "decks"));
    ASSERT_TRUE(TestSupport::writeFile(tree / "resources" / "icons" / "logo.png", "picture"));
    fs::permissions(built, fs::perms::owner_all);
    fs::permissions(tree / "ColorDecks_R2.kzq", fs::perms::owner_read | fs::perms::owner_write);
    for (const fs::path& folder : {tree / "resources", tree / "resources" / "icons"})
        fs::permissions(folder, fs::perms::owner_all);
    fs::permissions(tree / "resources" / "icons" / "logo.png", fs::perms::owner_read | fs::perms::owner_write);

    std::string why;
    const auto place = TestSupport::runnablePlace(
        false, [&](const fs::path& folder) { return TestSupport::placeProbe(folder, built); }, why);
    ASSERT_TRUE(place) << why;
    const fs::path program = place->path() / built.filename();
    EXPECT_EQ(TestSupport::whyProbeUserCannotRun(program), "");
    EXPECT_EQ(modeOf(program) & 0005, 0005u);
    EXPECT_EQ(modeOf(place->path() / "ColorDecks_R2.kzq") & 0004, 0004u);
    EXPECT_EQ(modeOf(place->path() / "resources" / "icons") & 0005, 0005u);
    EXPECT_EQ(modeOf(place->path() / "resources" / "icons" / "logo.png") & 0004, 0004u);
    EXPECT_EQ(modeOf(built), 0700u) << "the built tree is left as it was";
}

}  // namespace

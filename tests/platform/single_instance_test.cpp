#include "platform/single_instance.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_files.h"

namespace {

// Two starts that spell one data folder differently (a trailing slash, a
// "." step, a link to it) must meet on one socket; another folder must not.
TEST(SingleInstance, TheSocketNameFollowsTheFolderNotItsSpelling) {
    TestSupport::TempDir dir;
    const auto folder = dir.path() / "Orvanel";
    std::filesystem::create_directories(folder);
    std::filesystem::create_directory_symlink(folder, dir.path() / "link");
    std::filesystem::create_directories(dir.path() / "other");
    const QString name = SingleInstance::socketName(QString::fromStdString(folder.string()));
    for (const auto& spelling : {folder.string() + "/", (dir.path() / "." / "Orvanel").string(), (dir.path() / "link").string()})
        EXPECT_EQ(SingleInstance::socketName(QString::fromStdString(spelling)), name) << spelling;
    EXPECT_NE(SingleInstance::socketName(QString::fromStdString((dir.path() / "other").string())), name);
}

}  // namespace

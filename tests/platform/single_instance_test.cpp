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

// A start hands over only on the running copy's display: an X display's
// screen number and a "unix" host name the same display; another number,
// another host (an ssh forwarding) or a Wayland socket do not.
TEST(SingleInstance, TwoDisplayNamesAreOneDisplayAsXAndWaylandTellThem) {
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {":21", ":21", true},          {":21", ":21.0", true},      {"unix:21.0", ":21", true},
        {":21", ":22", false},         {":1", ":10", false},        {"localhost:10.0", ":10", false},
        {"wayland-0", "wayland-0", true}, {"wayland-0", "wayland-1", false}, {"wayland-0", ":0", false},
        {"", "", true},                {"", ":0", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SingleInstance::sameDisplay(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.same)
            << '"' << c.a << "\" and \"" << c.b << '"';
}

}  // namespace

// A home for the program whose CRI Open dialog opens in its folder of lamps:
// made by a first start (its preferences written), the folder beside them,
// the preferences' last CRI folder set to it.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "support/startup_probe_run.h"
#include "support/temp_files.h"

namespace TestSupport {

// Makes the home and its folder "lamps" (into `folder`); fails the test
// where the first start or the preferences do not come.
inline void makeLampsHome(const std::filesystem::path& home, std::filesystem::path& folder) {
    {
        ProbeRun made(home, {});
        ASSERT_TRUE(made.end(std::chrono::seconds(60))) << made.output();
    }
    folder = home / "lamps";
    std::filesystem::create_directories(folder);
    const std::filesystem::path prefs = home / "data" / "Orvanel" / "data8.kzp";
    std::string text = readFile(prefs);
    const std::string empty = "PrefLastFolderOpenCRI: \"\"";
    ASSERT_NE(text.find(empty), std::string::npos) << "no last CRI folder in the preferences";
    text.replace(text.find(empty), empty.size(), "PrefLastFolderOpenCRI: \"" + folder.string() + "\"");
    ASSERT_TRUE(writeFile(prefs, text));
}

}  // namespace TestSupport

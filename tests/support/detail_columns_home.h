// A home of lamps (support/lamps_home.h) whose file dialogs show the Detail
// View with a column hidden and the others moved, as a person leaves them:
// Size hidden (its menu's "Show Size" unticked) and Date Modified dragged
// before Type, so that the screen shows Name, Date Modified, Type. The
// folder holds three files of five bytes, lamp-01.txt to lamp-03.txt, last
// modified on the 1st, 2nd and 3rd of February 2001.
#pragma once
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <chrono>
#include <filesystem>
#include <string>

#include "support/temp_files.h"

namespace TestSupport {

inline void keepDetailColumnsMoved(const std::filesystem::path& home, const std::filesystem::path& folder) {
    // The file the program keeps its file dialogs' view in, beside its preferences.
    ASSERT_TRUE(writeFile(home / "data" / "Orvanel" / "file-dialog-view",
                          "view detail\nsort name ascending\nhidden size\norder name date type size\n"));
    for (int i = 1; i <= 3; ++i) {
        const std::filesystem::path file = folder / ("lamp-0" + std::to_string(i) + ".txt");
        ASSERT_TRUE(writeFile(file, "abcde"));
        // 2001-02-0i 00:00 UTC, as seconds after the file clock's epoch.
        const auto since1970 = std::chrono::seconds(980985600 + 86400 * (i - 1));
        std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() -
                                                   (std::chrono::system_clock::now().time_since_epoch() - since1970));
    }
}

// The headings the screen shows, from the left.
inline QStringList detailColumnsShown() {
    return {QStringLiteral("Name"), QStringLiteral("Date Modified"), QStringLiteral("Type")};
}

// The file of a row (sorted by Name).
inline QString detailFileOfRow(int row) { return QStringLiteral("lamp-0%1.txt").arg(row + 1); }

}  // namespace TestSupport

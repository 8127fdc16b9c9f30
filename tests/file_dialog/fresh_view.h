// A test of what a file dialog keeps of its view, sort and columns that
// starts as a first run does (no file of them, none held by the run) and
// leaves none behind, so that the next test's dialog opens in the Detail
// View by Name; the toolkit's own dialog, the oracle of these tests, keeps
// the same in its settings, which are forgotten alike.
#pragma once
#include <gtest/gtest.h>

#include <QSettings>
#include <filesystem>
#include <system_error>

#include "file_dialog/kept_view.h"

namespace FolderTest {

class FreshView : public ::testing::Test {
protected:
    void SetUp() override { forget(); }
    void TearDown() override { forget(); }
    static void forget() {
        std::error_code ec;
        std::filesystem::remove_all(FileDialog::KeptView::file(), ec);
        FileDialog::KeptView::readAgain();
        QSettings toolkits(QSettings::UserScope, QStringLiteral("QtProject"));
        toolkits.remove(QStringLiteral("FileDialog"));
        toolkits.sync();
    }
};

}  // namespace FolderTest

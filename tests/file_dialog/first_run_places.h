// A test of the side bar that starts as a first run does: no file of
// places, none held by the run, no width dragged; and leaves none behind.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

#include "file_dialog/kept_places.h"
#include "file_dialog/places_bar.h"

namespace FolderTest {

class FirstRunPlaces : public ::testing::Test {
protected:
    void SetUp() override { forget(); }
    void TearDown() override { forget(); }
    static void forget() {
        std::error_code ec;
        std::filesystem::remove(FileDialog::KeptPlaces::file(), ec);
        FileDialog::KeptPlaces::readAgain();
        FileDialog::PlacesBar::forgetDraggedWidth();
    }
};

}  // namespace FolderTest

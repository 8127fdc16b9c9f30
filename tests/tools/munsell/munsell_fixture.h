// Shared set-up of the Munsell window tests: the shell's fixture (private
// folders, one main screen, a message recorder), the Munsell preferences at
// their first-start values, the shipped renotation rows restored, and the
// window opened on request.
#pragma once
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <filesystem>

#include "app/app_fixture.h"
#include "state/GlobalVariables.h"
#include "tools/munsell/munsell_window.h"

namespace MunsellTest {

inline std::filesystem::path shippedDecks() {
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "ColorDecks_R2.kzq";
}

// The renotation rows as loaded at start, kept for tests that change them.
inline Array2D<double>& shippedRows() {
    static Array2D<double> rows;
    return rows;
}

// The texts of a menu's rows ("-" for a separator).
inline std::vector<std::string> rowsOf(const QMenu& menu) {
    std::vector<std::string> out;
    for (const QAction* a : menu.actions()) out.push_back(a->isSeparator() ? "-" : a->text().toStdString());
    return out;
}

inline QAction* rowOf(const QMenu& menu, const std::string& text) {
    for (QAction* a : menu.actions())
        if (a->text().toStdString() == text) return a;
    return nullptr;
}

class Fixture : public AppTestSupport::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        using namespace GlobalVariables;
        PrefMunsell_RGBspace.clear();
        PrefMunsell_Illuminant.clear();
        PrefMunsell_MeasSpace.clear();
        PrefMunsell_Hue.clear();
        PrefMunsell_DeltaFormula = "CIEDE2000";
        PrefMunsell_RGBin = {0, 0, 0};
        PrefMunsell_HVCin = {0, 0, 0};
        PrefMunsell_LABin = {0, 0, 0};
        PrefRGBvsRGB_clipXYZ = "1";
        PrefRGBvsRGB_CAT = "Bradford";
        gammaMode = 1;
        InstrumentNameInternal.clear();
        HVC_Data = shippedRows();
    }
    void TearDown() override {
        AppTest::TearDown();
        GlobalVariables::HVC_Data = shippedRows();
    }

    Munsell& window() {
        Munsell& w = Munsell::instance();
        AppTestSupport::processEvents();
        return w;
    }

    // Runs a menu's construct handler and its action for the row of that text.
    template <class Build, class Act>
    void choose(Build build, Act act, const std::string& row) {
        QMenu menu;
        ASSERT_TRUE(build(menu));
        QAction* a = rowOf(menu, row);
        ASSERT_NE(a, nullptr) << row;
        EXPECT_FALSE(act(a));
    }

    static std::string text(const TextField* f) { return f->Text().toStdString(); }
};

}  // namespace MunsellTest

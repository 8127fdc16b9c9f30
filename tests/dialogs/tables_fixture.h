// The reference table dialogs' fixture: the shell's fixture with the RGB vs
// RGB sides at their start-up state (space 1 "Adobe (1998)", space 2 "sRGB"),
// the C number locale, and the dialogs closed after each test.
#pragma once
#include <QApplication>
#include <QTest>

#include "app/app_fixture.h"
#include "dialogs/cat_data.h"
#include "dialogs/illuminant_data.h"
#include "dialogs/rgb2xyz_data.h"
#include "dialogs/space_data.h"
#include "refdata/reference_loaders.h"
#include "state/GlobalVariables.h"
#include "support/locale_scope.h"

namespace TablesTest {

namespace GV = GlobalVariables;

class Tables : public AppTestSupport::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        GV::space1ID = 1;
        GV::space2ID = 22;
        Loaders::loadDefaultModes();
        GV::PrefRGBvsRGB_CAT = "CIECAT02";
        savedCustom_ = GV::illuminant[7];
        savedCustomNames_ = GV::illuminantIDStr[7];
        // The custom white of new preferences: D50 under its own name.
        GV::illuminant[7] = GV::illuminant[2];
        GV::illuminantIDStr[7] = GV::illuminantIDStr[2];
    }
    void TearDown() override {
        GV::illuminant[7] = savedCustom_;
        GV::illuminantIDStr[7] = savedCustomNames_;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<ReferenceTables::ReferenceDialog*>(w)) w->close();
        AppTestSupport::processEvents();
        AppTest::TearDown();
    }

    static std::string text(const QLineEdit* f) { return f->text().toStdString(); }
    template <std::size_t N>
    static std::vector<std::string> texts(const std::array<TextField*, N>& cells) {
        std::vector<std::string> out;
        for (const TextField* c : cells) out.push_back(text(c));
        return out;
    }

    LocaleScope locale{QLocale::c()};
    std::array<double, 3> savedCustom_{};
    std::array<std::string, 2> savedCustomNames_{};

    // The next control that the Tab key reaches.
    static QWidget* nextFocus(QWidget* w) {
        do w = w->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus);
        return w;
    }
};

}  // namespace TablesTest

// Shared fixture of the shell tests: a private XDG data and config home (the
// preferences file and the colour-deck working copy go there), the settings
// the shell reads at their start values, a message recorder, one fixed
// screen, and at the end every window really closed.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/desktop.h"
#include "app/menu_bar.h"
#include "app/screens.h"
#include "app/shared_services.h"
#include "app/tool_table.h"
#include "app/tool_window.h"
#include "app/top_window.h"
#include "app/window_registry.h"
#include "platform/message_service.h"
#include "platform/vendor/process_list.h"
#include "state/GlobalVariables.h"
#include "state/prefs/key_registry.h"
#include "support/temp_files.h"
#include "tools/tool_windows.h"

namespace AppTestSupport {

inline std::vector<QUrl>& openedUrls() {
    static std::vector<QUrl> urls;
    return urls;
}

inline int& beeps() {
    static int n = 0;
    return n;
}

inline void processEvents() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Closes every window for good, as the quit road does, and forgets them.
inline void closeAllWindows() {
    GlobalVariables::RealQuit = true;
    for (QWidget* w : WindowRegistry::instance().windows()) {
        if (w && w != (TopWindow::exists() ? &TopWindow::instance() : nullptr)) w->close();
    }
    if (TopWindow::exists()) TopWindow::instance().close();
    processEvents();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (WindowRegistry::isProgramWindow(w)) {
            w->close();
            WindowRegistry::instance().remove(w);
        }
    }
    processEvents();
    GlobalVariables::RealQuit = false;
}

using TestSupport::readFile;
using TestSupport::ScopedEnv;
using TestSupport::TempDir;
using TestSupport::writeFile;

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace GlobalVariables;
        closeAllWindows();
        // Every test starts from the settings the first test of a run meets
        // (those the program holds before it reads a preferences file), never
        // from what an earlier test left, so that the tests pass in any order.
        Prefs::restoreInitialValues();
        RealQuit = false;
        PrefOpenedWindows.clear();
        PrefOpenWinLeft.clear();
        PrefOpenWinTop.clear();
        PrefInstrument.clear();
        InstrumentNameInternal.clear();
        graphicData = 0;
        GUImode = 0;
        DIMmode = 0;
        PrinterSettings.clear();
        winCaption = "Orvanel Velquor ";
        SM_MinHsize = 792;
        SM_MinVsize = 554;
        setLayoutValues(0);
        SM_WinHsize = 0;
        SM_WinVsize = 0;
        openedUrls().clear();
        beeps() = 0;
        Screens::setOverride(std::vector<Screens::Screen>{{0, 0, 1440, 875}});
        Desktop::setApplicationFolder(dir.path());
        // An empty process table: a vendor utility that another test run
        // starts beside this one must not turn an instrument away here.
        std::filesystem::create_directories(dir.path() / "proc");
        Vendor::Processes::setRoot(dir.path() / "proc");
        Tools::install();
    }
    void TearDown() override {
        Vendor::Processes::setRoot({});
        closeAllWindows();
        Screens::setOverride(std::nullopt);
        Screens::setFrameReport({});
        Desktop::setApplicationFolder(std::nullopt);
        Tools::install();
    }

    App& app() { return App::instance(); }
    TopWindow& top() { return TopWindow::instance(); }
    // The launcher's button poll runs: in its poll mode, its timer going.
    bool pollRuns() { return top().timerToolsMode() == 2 && top().TimerTools->isActive(); }

    // Captions of the pushed tool buttons, in toolbar order.
    std::vector<std::string> pushed() {
        std::vector<std::string> out;
        for (int row = 0; row < ToolTable::kTools; ++row)
            if (top().toolButton(row)->pushed()) out.push_back(ToolTable::rows()[row].caption);
        return out;
    }

    TempDir dir;
    ScopedEnv home{"HOME", dir.path().string()};
    ScopedEnv data{"XDG_DATA_HOME", (dir.path() / "data").string()};
    ScopedEnv config{"XDG_CONFIG_HOME", (dir.path() / "config").string()};
    Messages::Recorder messages;
};

}  // namespace AppTestSupport

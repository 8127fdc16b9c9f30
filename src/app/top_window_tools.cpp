// The launcher's management of the tool windows: toolbar commands, the
// pressed-button protocol, hiding and recording the visible tools, reopening
// them, the cascade of a new tool window and the start layout.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/overlays.h"
#include "app/shared_services.h"
#include "app/position_text.h"
#include "app/rgb_window_services.h"
#include "app/screens.h"
#include "app/splash_screen.h"
#include "app/tool_table.h"
#include "app/tool_window.h"
#include "app/top_window.h"
#include "app/window_front.h"
#include "app/window_geometry.h"
#include "app/window_registry.h"
#include "state/GlobalVariables.h"

namespace {

ToolWindow* asTool(QWidget* w) { return dynamic_cast<ToolWindow*>(w); }

// A visible tool window of the row, searched from the back of the window list.
ToolWindow* visibleTool(int row) {
    const auto windows = WindowRegistry::instance().windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (ToolWindow* t = asTool(*it); t && t->toolRow() == row && t->isVisible() && !t->isClosed()) return t;
    return nullptr;
}

void stopTune(int row) {
    ToolWindow* t = visibleTool(row);
    if (!t) return;
    if (QAbstractButton* tune = t->tuneButton(); tune && tune->text() != QLatin1String("Tune")) t->stopTune();
}

// An existing tool window of the row for a pressed button; null when none.
ToolWindow* shownTool(int row) { return ToolTable::existing(row); }

}  // namespace

void TopWindow::ToolbarMain_Action(ToolbarItem* item) {
    if (item == ToolbarMain->ToolButtonHelp) {
        GlobalVariables::OpenHelpManual();
        return;
    }
    int row = -1;
    for (int r = 0; r < ToolTable::kTools; ++r)
        if (toolButton(r) == item) row = r;
    if (row < 0) return;

    if (item->pushed()) {
        ToolTable::window(row).Show();
        return;
    }
    // A tool the desktop left behind is not the one in front: the press asks
    // for it again rather than hiding a window the person cannot see.
    if (ToolWindow* t = shownTool(row); t && t->leftBehind()) {
        item->setPushed(true);
        t->Show();
        return;
    }
    if (row == ToolTable::CRI || row == ToolTable::ISO3664) stopTune(row);
    if (ToolWindow* t = shownTool(row)) t->Hide();
    if (row == ToolTable::RGB) ToolbarMain->ToolButtonGraphics->setEnabled(false);
    ToolbarPushTop();
}

void TopWindow::ToolbarMain_DropDownMenuAction(ToolbarItem* item, const QString& entry) {
    if (item == ToolbarMain->ToolButtonTables) {
        if (entry == QLatin1String("CAT matrices...")) App::showDialog("CATdata");
        else if (entry == QLatin1String("Illuminant data...")) App::showDialog("IlluminantData");
        else if (entry == QLatin1String("RGB to XYZ matrices...")) App::showDialog("RGB2XYZdata");
        else if (entry == QLatin1String("Space data...")) App::showDialog("SpaceData");
        return;
    }
    if (item != ToolbarMain->ToolButtonGraphics) return;
    const int value = Overlays::valueOfCaption(entry.toStdString());
    if (value >= 0 && value != GlobalVariables::graphicData) {
        GlobalVariables::graphicData = value;
        if (auto* rgb = dynamic_cast<RgbWindowServices*>(ToolTable::existing(ToolTable::RGB))) rgb->w2_Invalidate();
    }
    App::BuildGraphicsToolbarMenu();
}

void TopWindow::ToolbarPushOff(const std::string& caption) {
    for (int row = 0; row < ToolTable::kTools; ++row) {
        if (ToolTable::rows()[row].caption == caption) continue;
        toolButton(row)->setPushed(false);
        if (row == ToolTable::CRI || row == ToolTable::ISO3664) stopTune(row);
    }
}

void TopWindow::ToolbarPushTop() {
    const int row = ToolTable::rowOfTitle(GlobalVariables::frontmostTool());
    if (row >= 0) toolButton(row)->setPushed(true);
}

namespace {

// Appends a window and its place to the record in the preferences.
void appendRecord(const std::string& token, QPoint place) {
    using namespace GlobalVariables;
    PrefOpenedWindows += "," + token;
    PrefOpenWinLeft += "," + std::to_string(place.x());
    PrefOpenWinTop += "," + std::to_string(place.y());
}

// The visible tool windows, from the back of the window list, recorded in
// the preferences with their places (nothing of the display is asked).
std::vector<ToolWindow*> recordVisibleTools(const TopWindow& top) {
    using namespace GlobalVariables;
    PrefOpenedWindows.clear();
    PrefOpenWinLeft.clear();
    PrefOpenWinTop.clear();
    std::vector<ToolWindow*> tools;
    const auto windows = WindowRegistry::instance().windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        ToolWindow* t = asTool(*it);
        if (!t || t->isClosed() || !t->isVisible()) continue;
        appendRecord(t->tool().token, top.recordedPlace(t->tool().token, *t));
        tools.push_back(t);
    }
    return tools;
}

}  // namespace

QPoint TopWindow::recordedPlace(const std::string& token, const QWidget& window) const {
    if (Screens::placesTold()) return WindowGeometry::place(window);
    if (const auto it = recordedPlaces_.find(token); it != recordedPlaces_.end()) return it->second;
    const std::vector<Screens::Screen> screens = Screens::list();
    if (screens.empty()) return {};
    const QRect area = Screens::availableArea(screens.front());
    const QSize size = window.size();
    return {area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2};
}

void TopWindow::keepRecordedPlaces() {
    using namespace GlobalVariables;
    const std::vector<std::string> ids = PositionText::fields(PrefOpenedWindows);
    const std::vector<std::string> lefts = PositionText::fields(PrefOpenWinLeft);
    const std::vector<std::string> tops = PositionText::fields(PrefOpenWinTop);
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (!ids[i].empty() && i < lefts.size() && i < tops.size())
            recordedPlaces_[ids[i]] = QPoint(PositionText::value(lefts, i), PositionText::value(tops, i));
}

void TopWindow::ToolsClose() {
    const std::vector<ToolWindow*> recorded = recordVisibleTools(*this);
    keepRecordedPlaces();
    for (ToolWindow* t : recorded) {
        toolButton(t->toolRow())->setPushed(false);
        t->Hide();
        if (t->toolRow() == ToolTable::RGB) ToolbarMain->ToolButtonGraphics->setEnabled(false);
    }
}

void TopWindow::recordForQuit() {
    using namespace GlobalVariables;
    if (WindowRegistry::instance().count() <= 1) return;  // the launcher alone: the quit records nothing
    // Before the start has restored the windows (the display lost while the
    // splash shows), the record as read is what the windows are.
    if (SplashScreen::beforeRestore()) return;
    recordVisibleTools(*this);
    appendRecord("TopWindow", recordedPlace("TopWindow", *this));
    keepRecordedPlaces();
}

void TopWindow::ToolsOpen(const std::string& list) {
    const WindowFront::Together together;  // the last one shown is the one activated
    for (const std::string& field : PositionText::fields(list)) {
        const int row = ToolTable::rowOfToken(field);
        if (row < 0) continue;
        toolButton(row)->setPushed(true);
        if (row == ToolTable::RGB) ToolbarMain->ToolButtonGraphics->setEnabled(true);
        ToolTable::window(row).Show();
    }
}

void TopWindow::SetToolPosition(const std::string& toolId) {
    const int row = ToolTable::rowOfToken(toolId);
    if (row < 0) return;
    ToolWindow* named = ToolTable::existing(row);
    if (!named) return;
    long long left = named->Left();
    long long top = named->Top() - (row == ToolTable::RAL ? 63 : 0);
    bool moved = true;
    while (moved) {
        moved = false;
        const auto windows = WindowRegistry::instance().windows();
        for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
            ToolWindow* t = asTool(*it);
            if (!t || t == named || t->isClosed()) continue;
            if (std::llabs(left - t->Left()) < 30) {
                left = t->Left() + 30LL;
                moved = true;
            }
            if (std::llabs(top - t->Top()) < 29) {
                top = t->Top() + 29LL;
                moved = true;
            }
        }
    }
    named->setLeft(PositionText::clamp(left));
    named->setTop(PositionText::clamp(top));
}

void TopWindow::ProgramStartLayout() {
    using namespace GlobalVariables;
    keepRecordedPlaces();
    const std::vector<std::string> ids = PositionText::fields(PrefOpenedWindows);
    const std::vector<std::string> lefts = PositionText::fields(PrefOpenWinLeft);
    const std::vector<std::string> tops = PositionText::fields(PrefOpenWinTop);
    const std::size_t n = ids.size();

    // A saved place fits when the window's whole frame lies on the screen
    // there: a window that had to move to fit has all windows arranged afresh.
    bool moved = false;
    for (std::size_t i = 0; i < n; ++i) {
        const int left = PositionText::value(lefts, i);
        const int top = PositionText::value(tops, i);
        if (ids[i] == "TopWindow") {
            if (n <= 2) continue;
            setLeft(left > 50 - Width() ? left : 10);
            setTop(top > 113 ? top : 114);
            moved = keepOnScreen() || moved;
            continue;
        }
        const int row = ToolTable::rowOfToken(ids[i]);
        if (row < 0) continue;
        ToolWindow& w = ToolTable::window(row);
        w.Show();
        toolButton(row)->setPushed(true);
        if (row == ToolTable::RGB) ToolbarMain->ToolButtonGraphics->setEnabled(true);
        w.setLeft(left);
        w.setTop(top);
        moved = w.keepOnScreen() || moved;
    }

    int largestLeft = 0, largestTop = 0;
    for (std::size_t j = 0; j < n; ++j) {
        largestLeft = std::max(largestLeft, PositionText::value(lefts, j));
        largestTop = std::max(largestTop, PositionText::value(tops, j));
    }
    const std::vector<Screens::Screen> screens = Screens::list();
    if (screens.empty()) return;
    const Screens::Screen& reference =
        (screens.size() >= 2 && screens[0].left < screens[1].left) ? screens[1] : screens[0];
    bool arranged = false;
    if (static_cast<long long>(reference.left) + reference.availableWidth < largestLeft + 50LL) {
        App::ArrangeAllWindows();
        arranged = true;
    }
    if (screens[0].availableHeight < largestTop ||
        (screens.size() >= 2 && screens[1].availableHeight < largestTop)) {
        App::ArrangeAllWindows();
        arranged = true;
    }
    if (moved && !arranged) App::ArrangeAllWindows();
}

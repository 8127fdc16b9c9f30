// A new user's walk through the program: every launcher menu item, then every
// tool window's buttons, pop-up rows and tabs, with every question answered by
// its default and every file dialog cancelled.
#pragma once
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTabBar>
#include <QTimer>
#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/about_box.h"
#include "app/app_fixture.h"
#include "app/menu_bar.h"
#include "app/widgets/page_panel.h"
#include "dialogs/cat_data.h"
#include "dialogs/illuminant_data.h"
#include "dialogs/instrument_info.h"
#include "dialogs/options/options.h"
#include "dialogs/rgb2xyz_data.h"
#include "dialogs/space_data.h"
#include "dialogs/white_point_location.h"
#include "refdata/reference_loaders.h"
#include "tools/cri/cri_export_dialog.h"
#include "tools/cri/cri_report_selector.h"
#include "tools/customspace/custom_illuminant.h"
#include "tools/customspace/space_define.h"
#include "tools/iso3664/iso3664_report_form.h"
#include "tools/iso3664/iso3664_targets_dialog.h"
#include "tools/mi/mi_import_dialog.h"
#include "tools/mi/mi_window.h"
#include "tools/rgb/deck_select.h"
#include "walk/entry_modes.h"

namespace WalkSupport {

using namespace AppTestSupport;

class Walk : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The reference data as the start-up loads them, from the decks the build
        // places beside the test.
        ASSERT_TRUE(Loaders::loadReferenceData(
            std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) / "ColorDecks_R2.kzq"));
        // A modal window that bypasses the message service would block the walk:
        // close it, and remember its title as a fault.
        guard_.setInterval(50);
        QObject::connect(&guard_, &QTimer::timeout, [this] {
            if (QWidget* m = QApplication::activeModalWidget()) {
                stray_.push_back(m->windowTitle().toStdString());
                m->close();
            }
            if (QWidget* p = QApplication::activePopupWidget()) p->close();
        });
        guard_.start();
    }
    void TearDown() override {
        guard_.stop();
        AppTest::TearDown();
    }

    // Runs one step and logs the first message it gave.
    void step(const std::string& where, const std::function<void()>& act) {
        const size_t before = messages.requests().size();
        act();
        processEvents();
        std::string said;
        for (size_t i = before; i < messages.requests().size(); ++i) {
            const Messages::Request& r = messages.requests()[i];
            const std::string text = r.kind == Messages::Kind::Message || r.kind == Messages::Kind::Question
                                         ? r.text
                                         : (r.kind == Messages::Kind::Modal ? "[dialog " + r.text + "]"
                                                                             : "[file dialog: " + r.title + "]");
            if (said.empty()) said = text;
            EXPECT_EQ(text.find("not available"), std::string::npos) << where << ": " << text;
        }
        log_.push_back(where + (said.empty() ? "" : "  ->  " + said.substr(0, 90)));
        afterStep();
    }

    // Looks at the program after each step; the walk itself looks at nothing more.
    virtual void afterStep() {}

    // Clicks every visible, enabled button of the window not clicked before.
    void clickNewButtons(const std::string& tool, QWidget& window) {
        std::vector<QPointer<QAbstractButton>> buttons;
        for (QAbstractButton* b : window.findChildren<QAbstractButton*>())
            if (b->isVisibleTo(&window) && !clicked_.count(b)) buttons.emplace_back(b);
        for (const QPointer<QAbstractButton>& b : buttons) {
            if (!b || !b->isEnabled() || !b->isVisibleTo(&window)) continue;
            clicked_.insert(b);
            std::string name = b->text().toStdString();
            if (name.empty()) name = b->objectName().toStdString();
            step(tool + " button \"" + name + "\"", [&] { b->click(); });
            if (!window.isVisible()) window.show();
        }
    }

    // Triggers every enabled launcher menu item (windows, dialogs, about, preferences).
    void triggerEveryMenuItem() {
        using Kind = MenuBar1::Kind;
        for (const auto& n : MenuBar1::instance().nodes()) {
            if (n->kind != Kind::Item && n->kind != Kind::About && n->kind != Kind::Prefs) continue;
            if (!n->action || !n->action->isEnabled()) continue;
            step("menu " + n->name.toStdString(), [&] { n->action->trigger(); });
        }
    }

    // The buttons, then every row of every pop-up and every tab, with the
    // buttons each choice shows.
    void walkWindow(const std::string& tool, QWidget& window) {
        clicked_.clear();
        clickNewButtons(tool, window);
        std::vector<QPointer<QComboBox>> popups;
        for (QComboBox* c : window.findChildren<QComboBox*>())
            if (c->isVisibleTo(&window)) popups.emplace_back(c);
        for (const QPointer<QComboBox>& c : popups) {
            for (int i = 0; c && i < c->count(); ++i) {
                if (!c->isEnabled() || !c->isVisibleTo(&window)) break;
                step(tool + " pop-up " + c->objectName().toStdString() + " row \"" + c->itemText(i).toStdString() +
                         "\"",
                     [&] { c->setCurrentIndex(i); });
                clickNewButtons(tool, window);
            }
        }
        std::vector<QPointer<QTabBar>> tabs;
        for (QTabBar* t : window.findChildren<QTabBar*>())
            if (t->isVisibleTo(&window)) tabs.emplace_back(t);
        for (const QPointer<QTabBar>& t : tabs) {
            for (int i = 0; t && i < t->count(); ++i) {
                if (!t->isEnabled() || !t->isVisibleTo(&window)) break;
                step(tool + " tab \"" + t->tabText(i).toStdString() + "\"", [&] { t->setCurrentIndex(i); });
                clickNewButtons(tool, window);
            }
        }
    }

    // Every tool window beside the launcher, walked one at a time; opened
    // looks at each window first.
    void walkEveryToolWindow(const std::function<void(QWidget&)>& opened = {}) {
        for (int row = 0; row < ToolTable::kTools; ++row) {
            top().show();
            ToolWindow& w = ToolTable::window(row);
            w.show();
            processEvents();
            if (opened) opened(w);
            walkWindow(ToolTable::rows()[row].caption, w);
            closeAllWindows();
        }
    }

    // A dialog looked at by itself: its name, and how it is made and handed
    // to `show` while it lives.
    struct DialogCase {
        const char* name;
        std::function<void(const std::function<void(QWidget&)>& show)> open;
    };
    // The dialogs that the shell builds inside their modal run, then the
    // tools' own dialogs that the walk without data or instrument does not
    // reach.
    static const std::vector<DialogCase>& dialogCases() {
        using Show = const std::function<void(QWidget&)>&;
        static const std::vector<DialogCase> cases = {
            {"CatMatrices", [](Show show) { show(ReferenceTables::CATdata::instance()); }},
            {"IlluminantData", [](Show show) { show(ReferenceTables::IlluminantData::instance()); }},
            {"RgbToXyzMatrices", [](Show show) { show(ReferenceTables::RGB2XYZdata::instance()); }},
            {"SpaceData", [](Show show) { show(ReferenceTables::SpaceData::instance()); }},
            {"InstrumentInfo", [](Show show) { show(InstrumentDialogs::InstrumentInfo::instance()); }},
            {"WhitePointLocation", [](Show show) { show(InstrumentDialogs::WhitePointLocation::instance()); }},
            {"Preferences", [](Show show) { show(Options::instance()); }},
            {"DefineCustomRgb", [](Show show) { show(CustomSpace::SpaceDefine::instance()); }},
            {"About", [](Show show) { show(About::instance()); }},
            {"CriExport",
             [](Show show) {
                 bool cancel = false, resample = false;
                 CRIexport d(cancel, resample);
                 show(d);
             }},
            {"CriReports",
             [](Show show) {
                 bool cancel = false;
                 CRI_TM3018reports d(cancel, [] { return std::optional<QString>(); });
                 show(d);
             }},
            {"CustomIlluminant",
             [](Show show) {
                 CustomSpace::CustomIlluminant d(CustomSpace::SpaceDefine::instance());
                 d.setAttribute(Qt::WA_DeleteOnClose, false);  // on the stack here; OK closes it
                 show(d);
             }},
            {"MiImport",
             [](Show show) {
                 MIimport d(MI::instance());
                 show(d);
             }},
            {"DeckSelect",
             [](Show show) {
                 DeckSelect d(0, GlobalVariables::DeckNames, std::vector<bool>(GlobalVariables::DeckNames.size(), true),
                              {}, {});
                 show(d);
             }},
            {"Iso3664PrintReport", [](Show show) { show(ISOReportForm::instance(ISOReportForm::Kind::Print)); }},
            {"Iso3664MonitorReport", [](Show show) { show(ISOReportForm::instance(ISOReportForm::Kind::Monitor)); }},
            {"Iso3664Targets", [](Show show) { show(ISO_Targets::instance()); }},
        };
        return cases;
    }

    // The dialog shown (outside a modal run), looked at and hidden.
    void showDialog(const DialogCase& dialog, const std::function<void(QWidget&)>& look) {
        guard_.stop();  // it is shown on purpose, modal or not
        dialog.open([&look](QWidget& d) {
            d.show();
            processEvents();
            look(d);
            d.hide();
        });
        closeAllWindows();
        guard_.start();
    }
    void showEveryDialog(const std::function<void(QWidget&)>& look) {
        for (const DialogCase& dialog : dialogCases()) showDialog(dialog, look);
    }

    // Looks at the window as it shows, then on each page of its page panels
    // and tabs (", page 2 of Panel", ", tab Gamma"), back on the first after.
    static void onEveryPage(QWidget& window, const std::function<void(const std::string& pages)>& look) {
        look("");
        for (PagePanel* panel : window.findChildren<PagePanel*>()) {
            const int was = panel->Value();
            for (int n = 0; n < panel->PanelCount(); ++n) {
                panel->setValue(n);
                processEvents();  // the page's controls are named as it shows
                look(", page " + std::to_string(n) + " of " + panel->objectName().toStdString());
            }
            panel->setValue(was);
        }
        for (QTabBar* tabs : window.findChildren<QTabBar*>()) {
            const int was = tabs->currentIndex();
            for (int n = 0; n < tabs->count(); ++n) {
                tabs->setCurrentIndex(n);
                processEvents();
                look(", tab " + tabs->tabText(n).toStdString());
            }
            tabs->setCurrentIndex(was);
        }
    }

    // The windows lookAtEveryWindow looks at, by name, in its order: the
    // launcher, every tool window, every dialog (a test of one window each
    // takes them by their place).
    static const std::vector<std::string>& everyWindowName() {
        static const std::vector<std::string> names = [] {
            std::vector<std::string> out{"Launcher"};
            for (const ToolInfo& tool : ToolTable::rows()) {
                std::string name;
                for (const char c : tool.caption)
                    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) name += c;
                out.push_back(name);
            }
            for (const DialogCase& dialog : dialogCases()) out.push_back(dialog.name);
            return out;
        }();
        return names;
    }
    static std::size_t windowCount() { return 1 + ToolTable::kTools + dialogCases().size(); }

    // The window at that place of everyWindowName(), shown (a tool window
    // beside the launcher) and looked at.
    void lookAtWindow(std::size_t place, const std::function<void(QWidget&)>& look) {
        if (place == 0) {
            top().show();
            processEvents();
            look(top());
        } else if (place <= std::size_t(ToolTable::kTools)) {
            top().show();
            ToolWindow& w = ToolTable::window(int(place - 1));
            w.show();
            processEvents();
            look(w);
            closeAllWindows();
        } else {
            showDialog(dialogCases().at(place - 1 - ToolTable::kTools), look);
        }
    }

    // The launcher, then every tool window beside it, then every dialog,
    // each shown and looked at.
    void lookAtEveryWindow(const std::function<void(QWidget&)>& look) {
        for (std::size_t place = 0; place < windowCount(); ++place) lookAtWindow(place, look);
    }

    // The whole walk over every box: every launcher menu item, every dialog,
    // then every tool window in the modes that open more boxes; look sees
    // each dialog and each tool window as it opens (afterStep each step).
    void walkEveryWindowAndDialog(const std::function<void(QWidget&)>& look) {
        top().show();
        processEvents();
        triggerEveryMenuItem();
        closeAllWindows();
        showEveryDialog(look);
        walkEveryToolWindow([&look](QWidget& w) {
            reachEveryBox(w);
            look(w);
        });
    }

    std::set<QAbstractButton*> clicked_;
    QTimer guard_;
    std::vector<std::string> stray_;
    std::vector<std::string> log_;
};

}  // namespace WalkSupport

// Every caption of every window and dialog fits its control: the walk opens
// every tool window and presses its buttons, pop-up rows and tabs, and after
// each step every shown window is measured; each modal dialog is measured
// while it exists, and the dialogs that the shell builds on demand are opened
// one by one with every page.
#include <QDialog>
#include <QTabBar>
#include <iostream>

#include "app/widgets/page_panel.h"
#include "support/caption_fit.h"
#include "tools/cri/cri_window.h"
#include "tools/iso3664/iso3664_window.h"
#include "walk/walk_fixture.h"

using namespace AppTestSupport;

namespace {

class CaptionsFit : public WalkSupport::Walk {
protected:
    void SetUp() override {
        Walk::SetUp();
        messages.watch([this](const Messages::Request& r) {
            if (r.kind == Messages::Kind::Modal) lookAtDialogs();
        });
    }

    void afterStep() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) checker.check(*w);
    }

    // A modal dialog asked for: the dialogs that exist now, shown or about to be.
    void lookAtDialogs() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w)) everyPage(*d);
    }

    // The window on each page of its page panels and tabs, back on the first after.
    void everyPage(QWidget& w) {
        checker.check(w);
        for (PagePanel* panel : w.findChildren<PagePanel*>()) {
            const int was = panel->Value();
            for (int n = 0; n < panel->PanelCount(); ++n) {
                panel->setValue(n);
                checker.check(w);
            }
            panel->setValue(was);
        }
        for (QTabBar* tabs : w.findChildren<QTabBar*>()) {
            const int was = tabs->currentIndex();
            for (int n = 0; n < tabs->count(); ++n) {
                tabs->setCurrentIndex(n);
                checker.check(w);
            }
            tabs->setCurrentIndex(was);
        }
    }

    CaptionFit::Checker checker;
};

TEST_F(CaptionsFit, EveryCaptionOfEveryWindowAndDialogFitsItsControl) {
    top().show();
    processEvents();
    afterStep();
    triggerEveryMenuItem();
    closeAllWindows();

    showEveryDialog([this](QWidget& d) { everyPage(d); });
    // The tune dialogs, with an instrument named as connected.
    CRI& cri = CRI::instance();
    ISO3664& iso = ISO3664::instance();
    processEvents();
    GlobalVariables::InstrumentNameInternal = "i1Pro2";
    cri.CRI_TuneButton_Action();
    GlobalVariables::InstrumentNameInternal = "i1Pro2";
    iso.ISO_TuneButton_Action();
    GlobalVariables::InstrumentNameInternal.clear();
    closeAllWindows();

    walkEveryToolWindow([this](QWidget& w) { everyPage(w); });
    std::string looked;
    for (const std::string& title : checker.windows()) looked += "\n  " + title;
    if (qEnvironmentVariableIsSet("VELQUOR_WALK_LOG")) std::cout << "windows looked at:" << looked << "\n";
    EXPECT_TRUE(checker.misfits().empty()) << checker.misfits().size() << " captions do not fit:\n"
                                           << checker.report();
}

}  // namespace

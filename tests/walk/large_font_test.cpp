// Every window and dialog under a desktop whose font is 20 pt and bold, as a
// low-vision user sets it: each caption, figure and message whole in its box
// and each window within its screen.
#include <QApplication>

#include "support/caption_fit.h"
#include "support/text_box_fit.h"
#include "tools/rgb/please_wait.h"
#include "walk/toolkit_dialogs.h"
#include "walk/walk_fixture.h"

using namespace AppTestSupport;

namespace {

class LargeFont : public WalkSupport::Walk {
protected:
    void SetUp() override {
        was_ = QApplication::font();
        QFont large = was_;
        large.setPointSize(20);
        large.setBold(true);
        QApplication::setFont(large);
        Walk::SetUp();
    }
    void TearDown() override {
        Walk::TearDown();
        QApplication::setFont(was_);
    }

    void afterStep() override {
        if (!walking_) return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) look(*w);
    }

    void look(QWidget& w) {
        captions.check(w);
        boxes.check(w);
    }

    QFont was_;
    bool walking_ = false;
    CaptionFit::Checker captions;
    TextBoxFit::Checker boxes;
};

// Mended fault: the custom illuminant dialog kept its designed frame but drew
// its texts in the desktop's font, so that at 20 pt the temperature, the
// white's figures, "Cancel" and the message were cut.
TEST_F(LargeFont, EveryWindowAndDialogShowsEachTextWholeAt20Points) {
    std::set<std::string> seen;
    lookAtEveryWindow([&](QWidget& w) {
        seen.insert(w.windowTitle().toStdString());
        onEveryPage(w, [&](const std::string&) { look(w); });
    });
    // The window that shows while decks load, with the longest deck name.
    std::string longest;
    for (const std::string& name : GlobalVariables::DeckNames)
        if (name.size() > longest.size()) longest = name;
    ASSERT_FALSE(longest.empty());
    PleaseWait wait(nullptr);
    wait.showItem(longest);
    processEvents();
    look(wait);
    wait.close();
    // The framework's dialogs the program puts up.
    for (const WalkSupport::ToolkitDialogCase& dialog : WalkSupport::toolkitDialogCases())
        dialog.open([&](QWidget& w) { look(w); });
    EXPECT_TRUE(seen.count("Custom illuminant")) << "the walk never reached the custom illuminant dialog";
    EXPECT_TRUE(captions.misfits().empty()) << captions.report();
    EXPECT_TRUE(boxes.empty()) << boxes.report();
}

// The same after each step of the walk over every menu item and every
// control of every tool window: a text a step puts in a box fits it too.
TEST_F(LargeFont, EveryTextAStepShowsIsWholeAt20Points) {
    messages.watch([this](const Messages::Request& r) {
        if (r.kind != Messages::Kind::Modal) return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w)) onEveryPage(*d, [this, d](const std::string&) { look(*d); });
    });
    walking_ = true;
    top().show();
    processEvents();
    afterStep();
    triggerEveryMenuItem();
    closeAllWindows();
    walkEveryToolWindow([this](QWidget& w) { onEveryPage(w, [this, &w](const std::string&) { look(w); }); });
    walking_ = false;
    EXPECT_TRUE(captions.misfits().empty()) << captions.report();
    EXPECT_TRUE(boxes.empty()) << boxes.report();
}

}  // namespace

// Every window and dialog under a desktop whose font is 20 pt, as a
// low-vision user sets it: each caption, figure and message whole in its box
// and each window within its screen.
#include <QApplication>

#include "support/caption_fit.h"
#include "support/text_box_fit.h"
#include "tools/rgb/please_wait.h"
#include "walk/walk_fixture.h"

using namespace AppTestSupport;

namespace {

class LargeFont : public WalkSupport::Walk {
protected:
    void SetUp() override {
        was_ = QApplication::font();
        QFont large = was_;
        large.setPointSize(20);
        QApplication::setFont(large);
        Walk::SetUp();
    }
    void TearDown() override {
        Walk::TearDown();
        QApplication::setFont(was_);
    }

    QFont was_;
};

// Mended fault: the custom illuminant dialog kept its designed frame but drew
// its texts in the desktop's font, so that at 20 pt the temperature, the
// white's figures, "Cancel" and the message were cut.
TEST_F(LargeFont, EveryWindowAndDialogShowsEachTextWholeAt20Points) {
    CaptionFit::Checker captions;
    TextBoxFit::Checker boxes;
    std::set<std::string> seen;
    lookAtEveryWindow([&](QWidget& w) {
        seen.insert(w.windowTitle().toStdString());
        onEveryPage(w, [&](const std::string&) {
            captions.check(w);
            boxes.check(w);
        });
    });
    // The window that shows while decks load, with the longest deck name.
    std::string longest;
    for (const std::string& name : GlobalVariables::DeckNames)
        if (name.size() > longest.size()) longest = name;
    ASSERT_FALSE(longest.empty());
    PleaseWait wait(nullptr);
    wait.showItem(longest);
    processEvents();
    captions.check(wait);
    boxes.check(wait);
    wait.close();
    EXPECT_TRUE(seen.count("Custom illuminant")) << "the walk never reached the custom illuminant dialog";
    EXPECT_TRUE(captions.misfits().empty()) << captions.report();
    EXPECT_TRUE(boxes.empty()) << boxes.report();
}

}  // namespace

// No control keeps the keys: in the launcher, every tool window and every
// dialog, Tab from any control that the keys can reach comes to the
// window's one round of controls and goes round it, and so does Shift+Tab.
// A list, table or page that kept Tab or Shift+Tab to itself makes a round
// of its own, which the controls outside it never come to.
#include <set>

#include "support/focus_keys.h"
#include "walk/walk_fixture.h"

using namespace AppTestSupport;

namespace {

class TabRound : public WalkSupport::Walk {
protected:
    static std::string name(const QWidget* w) {
        if (!w) return "nothing";
        std::string n = w->objectName().toStdString();
        if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && n.empty()) n = b->text().toStdString();
        return std::string(w->metaObject()->className()) + (n.empty() ? "" : " " + n);
    }

    static bool press(bool forward) { return forward ? TestSupport::pressTab() : TestSupport::pressBacktab(); }

    // The controls from which the keys never come to the window's round, one
    // line each; empty when every control leads into the round.
    std::vector<std::string> traps(QWidget& window, bool forward) {
        const std::vector<QWidget*> all = tabStops(window);
        std::vector<std::string> out;
        if (all.size() < 2) return out;
        const std::size_t limit = all.size() + 2;
        // The round: Tab from the first control until a control comes again.
        if (!TestSupport::giveKeys(*all.front())) return {"the window takes no keys: " + name(&window)};
        std::vector<QWidget*> path;
        QWidget* f = QApplication::focusWidget();
        while (path.size() < limit && f && std::find(path.begin(), path.end(), f) == path.end()) {
            path.push_back(f);
            press(forward);
            f = QApplication::focusWidget();
        }
        const auto start = std::find(path.begin(), path.end(), f);
        const std::set<QWidget*> round(start, path.end());
        if (round.size() < 2) out.push_back("the round is " + name(f) + " alone");
        for (QWidget* c : all) {
            if (!TestSupport::giveKeys(*c)) continue;  // a control that takes the keys only on a click
            bool reached = round.count(QApplication::focusWidget()) > 0;
            std::string seen = name(QApplication::focusWidget());
            for (std::size_t i = 0; i < limit && !reached; ++i) {
                press(forward);
                reached = round.count(QApplication::focusWidget()) > 0;
                if (i < 4) seen += " > " + name(QApplication::focusWidget());
            }
            if (!reached) out.push_back(seen);
        }
        return out;
    }

    void lookAtShownPages(QWidget& window, const std::string& pages) {
        for (bool forward : {true, false}) {
            const std::vector<std::string> found = traps(window, forward);
            EXPECT_TRUE(found.empty()) << window.windowTitle().toStdString() << pages
                                       << (forward ? ", Tab: " : ", Shift+Tab: ") << ::testing::PrintToString(found);
        }
    }

    void look(QWidget& window) {
        onEveryPage(window, [&](const std::string& pages) { lookAtShownPages(window, pages); });
    }
};

TEST_F(TabRound, EveryControlOfEveryWindowAndDialogLeadsIntoItsWindowsRound) {
    lookAtEveryWindow([this](QWidget& w) { look(w); });
    EXPECT_TRUE(stray_.empty()) << "modal windows outside the message service: " << stray_.front();
}

}  // namespace

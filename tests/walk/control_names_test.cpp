// Every control a screen reader reaches by Tab has a name that says what it
// is: in the launcher, every tool window and every dialog, on each of its
// pages and tabs, each focusable control's accessible interface (what the
// accessibility bus reads) gives a name, and no two controls of one window
// share a name unless one shows what the other shows. A pop-up's choice is
// its value, not its name.
#include <QAccessible>
#include <QComboBox>
#include <QTabBar>
#include <map>

#include "app/widgets/accessible_names.h"
#include "app/widgets/page_panel.h"
#include "walk/walk_fixture.h"

using namespace AppTestSupport;

namespace {

class ControlNames : public WalkSupport::Walk {
protected:
    // The controls of the window that a person reaches by Tab, on its shown pages.
    static std::vector<QWidget*> controls(QWidget& window) {
        std::vector<QWidget*> out;
        for (QWidget* w : window.findChildren<QWidget*>())
            if (AccessibleNames::takesTab(*w) && w->window() == &window && w->isVisibleTo(&window) && w->isEnabled())
                out.push_back(w);
        return out;
    }

    static std::string describe(const QWidget* w, const QString& name) {
        std::string d = w->metaObject()->className();
        if (!w->objectName().isEmpty()) d += " " + w->objectName().toStdString();
        return d + " \"" + name.toStdString() + "\"";
    }

    // What the control shows: itself, or the control it shows the value of.
    static const QWidget* shown(const QWidget* w) {
        const QWidget* same = AccessibleNames::sameAs(*w);
        return same ? same : w;
    }

    void lookAtShownPages(QWidget& window, const std::string& where) {
        std::map<QString, const QWidget*> named;
        for (QWidget* w : controls(window)) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
            ASSERT_NE(face, nullptr) << where;
            const QString name = face->text(QAccessible::Name).trimmed();
            ++checked_;
            if (name.isEmpty()) {
                unnamed_.push_back(where + ": " + describe(w, name));
                continue;
            }
            if (const auto* popup = qobject_cast<const QComboBox*>(w))
                EXPECT_EQ(face->text(QAccessible::Value), popup->currentText()) << where << ": " << describe(w, name);
            const auto [it, fresh] = named.try_emplace(name, w);
            if (!fresh && shown(it->second) != shown(w))
                shared_.push_back(where + ": " + describe(it->second, name) + " and " + describe(w, name));
        }
    }

    // The window on each page of its page panels and tabs, back on the first after.
    void look(QWidget& window) {
        const std::string title = window.windowTitle().toStdString();
        lookAtShownPages(window, title);
        for (PagePanel* panel : window.findChildren<PagePanel*>()) {
            const int was = panel->Value();
            for (int n = 0; n < panel->PanelCount(); ++n) {
                panel->setValue(n);
                lookAtShownPages(window, title + ", page " + std::to_string(n) + " of " + panel->objectName().toStdString());
            }
            panel->setValue(was);
        }
        for (QTabBar* tabs : window.findChildren<QTabBar*>()) {
            const int was = tabs->currentIndex();
            for (int n = 0; n < tabs->count(); ++n) {
                tabs->setCurrentIndex(n);
                lookAtShownPages(window, title + ", tab " + tabs->tabText(n).toStdString());
            }
            tabs->setCurrentIndex(was);
        }
    }

    std::size_t checked_ = 0;
    std::vector<std::string> unnamed_, shared_;
};

TEST_F(ControlNames, EveryTabStopOfEveryWindowAndDialogHasItsOwnName) {
    top().show();
    processEvents();
    look(top());
    for (int row = 0; row < ToolTable::kTools; ++row) {
        top().show();
        ToolWindow& w = ToolTable::window(row);
        w.show();
        processEvents();
        look(w);
        closeAllWindows();
    }
    showEveryDialog([this](QWidget& d) { look(d); });
    EXPECT_GT(checked_, 300u) << "the windows' controls were not reached";
    EXPECT_TRUE(unnamed_.empty()) << unnamed_.size() << " without a name: " << ::testing::PrintToString(unnamed_);
    EXPECT_TRUE(shared_.empty()) << shared_.size() << " sharing a name: " << ::testing::PrintToString(shared_);
    EXPECT_TRUE(stray_.empty()) << "modal windows outside the message service: " << stray_.front();
}

}  // namespace

// Every control a screen reader reaches by Tab has a name that says what it
// is: in the launcher, every tool window and every dialog, on each of its
// pages and tabs, each focusable control's accessible interface (what the
// accessibility bus reads) gives a name, and no two controls of one window
// share a name unless one shows what the other shows. A pop-up's choice is
// its value, not its name. Every button shown, a Tab stop or not, has a
// name too, and a radio button is a radio button to a screen reader.
#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QRadioButton>
#include <map>

#include "app/accessibility/accessible_names.h"
#include "walk/focus_round.h"
#include "walk/walk_fixture.h"

using namespace AppTestSupport;

namespace {

class ControlNames : public WalkSupport::Walk {
protected:
    static std::string describe(const QWidget* w, const QString& name) {
        return WalkSupport::name(w) + " \"" + name.toStdString() + "\"";
    }

    // What the control shows: itself, or the control it shows the value of.
    static const QWidget* shown(const QWidget* w) {
        const QWidget* same = AccessibleNames::sameAs(*w);
        return same ? same : w;
    }

    void lookAtShownPages(QWidget& window, const std::string& where) {
        std::map<QString, const QWidget*> named;
        for (QWidget* w : WalkSupport::controls(window)) {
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
        for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
            if (!b->isVisibleTo(&window) || b->window() != &window) continue;
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(b);
            if (face->text(QAccessible::Name).trimmed().isEmpty()) unnamed_.push_back(where + ": " + describe(b, {}));
            if (qobject_cast<QRadioButton*>(b) && face->role() != QAccessible::RadioButton)
                wrongRoles_.push_back(where + ": " + describe(b, face->text(QAccessible::Name)));
        }
    }

    void look(QWidget& window) {
        const std::string title = window.windowTitle().toStdString();
        onEveryPage(window, [&](const std::string& pages) { lookAtShownPages(window, title + pages); });
    }

    std::size_t checked_ = 0;
    std::vector<std::string> unnamed_, shared_, wrongRoles_;
};

TEST_F(ControlNames, EveryTabStopOfEveryWindowAndDialogHasItsOwnName) {
    lookAtEveryWindow([this](QWidget& w) { look(w); });
    EXPECT_GT(checked_, 300u) << "the windows' controls were not reached";
    EXPECT_TRUE(unnamed_.empty()) << unnamed_.size() << " without a name: " << ::testing::PrintToString(unnamed_);
    EXPECT_TRUE(shared_.empty()) << shared_.size() << " sharing a name: " << ::testing::PrintToString(shared_);
    EXPECT_TRUE(wrongRoles_.empty()) << wrongRoles_.size() << " radio buttons read as another kind: "
                                     << ::testing::PrintToString(wrongRoles_);
    EXPECT_TRUE(stray_.empty()) << "modal windows outside the message service: " << stray_.front();
}

}  // namespace

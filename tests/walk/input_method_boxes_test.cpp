// Text from an input method, through the events the desktop's input method
// sends (a preedit, then a commit or the preedit's end), in every box of
// every tool window and dialog of the walk.
//
// Over a selected value in every number box and text box: while the preedit
// is up the box and its window stay as they were (the preedit is shown, and
// is no text of the box's); a commit leaves the box and the window as typing
// the same characters leaves them, so that a commit the box refuses changes
// nothing and Tab then keeps the value (a Japanese "q" over a selected "145"
// once emptied the box, and Tab entered 0); a preedit that ends without a
// commit (Escape, a click on another box, another window taking the keys)
// leaves them as the same way out without a preedit does.
//
// Into every read-out and every read-only text area of several lines (a
// message, a profile's description), boxes that take no typing: each tells
// the input method so, and no preedit is shown and no commit kept all the
// same, so that what the window copies is what it computed.
#include <QApplication>
#include <QImage>
#include <QInputMethodQueryEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <iostream>

#include "app/widgets/text_field.h"
#include "app/widgets/window_history.h"
#include "platform/key_codes.h"
#include "support/desktop_keys.h"
#include "support/focus_keys.h"
#include "support/input_method.h"
#include "walk/number_box_table.h"
#include "walk/walk_fixture.h"
#include "walk/walk_random.h"
#include "walk/window_values.h"

using namespace AppTestSupport;
using namespace WalkSupport;
using namespace TestSupport;

namespace {

// How a preedit ends.
enum class End {
    Commit,          // the input method commits its text
    Escape,          // the person ends it: the input method takes its preedit away
    ClickElsewhere,  // a click on another box of the window
    WindowSwitch,    // another window takes the keys, then the box's window again
};

struct Case {
    const char* name;
    QString preedit;  // shown over the selection
    End end;
    QString committed = {};
};

const Case kCases[] = {
    {"a Japanese q", QStringLiteral("\uFF51"), End::Commit, QStringLiteral("q")},
    {"a dead acute then e", QStringLiteral("\u00B4"), End::Commit, QStringLiteral("\u00E9")},
    {"the full-width digits 67", QStringLiteral("\uFF16\uFF17"), End::Commit, QStringLiteral("\uFF16\uFF17")},
    {"a Japanese 5 committed half-width", QStringLiteral("\uFF15"), End::Commit, QStringLiteral("5")},
    {"a preedit ended by Escape", QStringLiteral("\uFF51"), End::Escape},
    {"a preedit left by a click on another box", QStringLiteral("\u00B4"), End::ClickElsewhere},
    {"a preedit left by a window switch", QStringLiteral("\u304B"), End::WindowSwitch},
};

struct Selection {
    const char* name;
    bool whole;  // all of the value, else its first character
};
const Selection kSelections[] = {{"all selected", true}, {"the first character selected", false}};

// What the box and its window show: the box's text and selection in the
// framework's terms, and its caret.
struct Look {
    QString text;
    int selStart = 0, selLength = 0, caret = 0;
    WindowValues window;
    bool operator==(const Look&) const = default;
};

Look lookOf(const TextField& box) {
    return {box.Text(), box.SelStart(), box.SelLength(), box.cursorPosition(), valuesOf(*box.window())};
}

// A text area of several lines: the framework's rich or plain text edit.
QTextCursor cursorOf(const QWidget& area) {
    if (const auto* t = qobject_cast<const QTextEdit*>(&area)) return t->textCursor();
    if (const auto* p = qobject_cast<const QPlainTextEdit*>(&area)) return p->textCursor();
    return {};
}

bool isReadOnlyArea(const QWidget& w) {
    if (const auto* t = qobject_cast<const QTextEdit*>(&w)) return t->isReadOnly();
    if (const auto* p = qobject_cast<const QPlainTextEdit*>(&w)) return p->isReadOnly();
    return false;
}

Look areaLookOf(const QWidget& area) {
    const QTextCursor c = cursorOf(area);
    return {c.document()->toPlainText(), c.selectionStart(), c.selectionEnd() - c.selectionStart(), c.position(),
            valuesOf(*area.window())};
}

// The read-only areas of several lines that the walk must meet, by window and name.
const std::set<std::string>& readOnlyAreas() {
    static const std::set<std::string> names{
        "Options ProfileTextArea", "ReferenceTables::SpaceData simpleGamma",
        "InstrumentDialogs::InstrumentInfo InfoMessage", "CustomSpace::SpaceDefine Message",
        "CustomSpace::CustomIlluminant Message"};
    return names;
}

std::string windowDifferences(const WindowValues& a, const WindowValues& b) {
    std::string out;
    const std::vector<ValueChange> found = changes(a, b);
    for (std::size_t i = 0; i < found.size() && i < 4; ++i)
        out += " " + found[i].key + " \"" + found[i].before + "\" / \"" + found[i].after + "\"";
    if (found.size() > 4) out += " and " + std::to_string(found.size() - 4) + " more";
    return out;
}

// How two looks differ (before / after), in words.
std::string differences(const Look& a, const Look& b) {
    std::string out;
    if (a.text != b.text) out += " text " + quoted(a.text) + " / " + quoted(b.text);
    if (a.selStart != b.selStart || a.selLength != b.selLength)
        out += " selection " + std::to_string(a.selStart) + "+" + std::to_string(a.selLength) + " / " +
               std::to_string(b.selStart) + "+" + std::to_string(b.selLength);
    if (a.caret != b.caret) out += " caret " + std::to_string(a.caret) + " / " + std::to_string(b.caret);
    return out + windowDifferences(a.window, b.window);
}

// Keys typed without an input method, each with its character as the desktop gives it.
void typeKeys(TextField& box, const QString& text) {
    for (const QString& key : Keys::typedKeys(text)) QTest::sendKeyEvent(QTest::Click, &box, Qt::Key(0), key, Qt::NoModifier);
}

class InputMethodBoxes : public Walk {
protected:
    enum class Kind { TypedInto, ReadOut, ReadOnlyArea };

    // Every box of the kind in the walk's windows and dialogs, each once.
    void walk(Kind kind) {
        kind_ = kind;
        walkEveryWindowAndDialog([this](QWidget& w) { useNewBoxes(w); });
        if (qEnvironmentVariableIsSet("VELQUOR_WALK_LOG"))
            for (const std::string& s : seen_) std::cout << s << "\n";
    }

    void afterStep() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != &elsewhere_) useNewBoxes(*w);
    }

    void useNewBoxes(QWidget& window) {
        nameControls(window);
        if (kind_ == Kind::ReadOnlyArea) return useNewAreas(window);
        std::vector<QPointer<TextField>> boxes;
        for (TextField* f : window.findChildren<TextField*>()) boxes.emplace_back(f);
        for (const QPointer<TextField>& box : boxes) {
            if (!box || !box->window()->isVisible() || !box->isVisibleTo(box->window()) || !box->isEnabled() ||
                box->focusPolicy() == Qt::NoFocus || box->isReadOnly() != (kind_ == Kind::ReadOut))
                continue;
            const std::string windowClass = box->window()->metaObject()->className();
            std::string name = box->objectName().toStdString();
            name = name.substr(0, name.find('('));
            const std::string key = windowClass + " " + controlKey(*box);
            if (!seen_.insert(key).second) continue;
            if (kind_ == Kind::ReadOut) {
                focus(*box);
                const QImage shown = box->grab().toImage();
                commitInto(*box, key, [&box] { return lookOf(*box); },
                           [&box, &shown] { return box->grab().toImage() != shown; });
                continue;
            }
            const NumberBox* number = nullptr;
            for (const NumberBox& b : numberBoxes())
                if (windowClass == b.window && name == b.name) number = &b;
            const bool text = std::any_of(textBoxes().begin(), textBoxes().end(), [&](const std::string& t) {
                return (windowClass + " " + name).rfind(t, 0) == 0;
            });
            if (number) met_.insert(number);
            else if (text) ++textBoxesMet_;
            else continue;  // the number box walk names a box of neither kind
            composeOver(*box, key, number != nullptr);
        }
    }

    // Every read-only text area of the window not met before, on each of its pages.
    void useNewAreas(QWidget& window) {
        const auto unseen = [this, &window](const QWidget& a) {
            return isReadOnlyArea(a) && a.window() == &window && !seen_.count(areaKey(a));
        };
        const QList<QAbstractScrollArea*> all = window.findChildren<QAbstractScrollArea*>();
        if (std::none_of(all.begin(), all.end(), [&](const QWidget* a) { return unseen(*a); })) return;
        onEveryPage(window, [&](const std::string&) {
            for (QAbstractScrollArea* a : window.findChildren<QAbstractScrollArea*>())
                if (unseen(*a) && a->isVisibleTo(&window) && a->isEnabled()) {
                    seen_.insert(areaKey(*a));
                    focus(*a);
                    commitInto(*a, areaKey(*a), [a] { return areaLookOf(*a); },
                               [a] { return !cursorOf(*a).block().layout()->preeditAreaText().isEmpty(); });
                }
        });
    }

    static std::string areaKey(const QWidget& a) {
        return std::string(a.window()->metaObject()->className()) + " " + controlKey(a);
    }

    // The box clicked in its active window.
    static void focus(QWidget& box) {
        QWidget* w = box.window();
        w->activateWindow();
        QApplication::setActiveWindow(w);
        auto* area = qobject_cast<QAbstractScrollArea*>(&box);
        QTest::mouseClick(area ? area->viewport() : &box, Qt::LeftButton);
        box.setFocus(Qt::MouseFocusReason);
        processEvents();
    }

    // Another window takes the keys, then the box's window again.
    void switchWindows(QWidget& back) {
        elsewhere_.show();
        elsewhere_.activateWindow();
        QApplication::setActiveWindow(&elsewhere_);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&elsewhere_));
        back.activateWindow();
        QApplication::setActiveWindow(&back);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&back));
        elsewhere_.hide();
    }

    static TextField* anotherBox(TextField& box) {
        for (TextField* f : box.window()->findChildren<TextField*>())
            if (f != &box && f->window() == box.window() && f->isVisibleTo(f->window()) && f->isEnabled() &&
                (f->focusPolicy() & Qt::ClickFocus))
                return f;
        return nullptr;
    }

    // What a case leaves from the value written and selected, with its
    // preedit and its end (composing), or with its keys typed and the same
    // way out without a preedit.
    struct Outcome {
        Look start, during, end;
        WindowValues afterTab;
        bool preeditShown = false;
    };
    Outcome road(TextField& box, const QString& value, const Selection& s, const Case& c, bool composing) {
        Outcome o;
        QWidget& window = *box.window();
        box.setText(value);
        focus(box);
        QTest::keyClick(&box, Qt::Key_Home);
        QTest::keyClick(&box, s.whole ? Qt::Key_End : Qt::Key_Right, Qt::ShiftModifier);
        processEvents();
        o.start = lookOf(box);
        const std::size_t steps = WindowHistory::of(&box).undoCount();
        if (composing) {
            const QImage shown = box.grab().toImage();
            preedit(&box, c.preedit);
            processEvents();
            o.during = lookOf(box);
            o.during.caret = o.start.caret;  // the caret stands in the preedit while it is up
            o.preeditShown = box.grab().toImage() != shown;
        }
        switch (c.end) {
            case End::Commit:
                if (composing) commit(&box, c.committed);
                else typeKeys(box, c.committed);
                break;
            case End::Escape:
                if (composing) preedit(&box, {});
                break;
            case End::ClickElsewhere:
                if (TextField* other = anotherBox(box)) {
                    QTest::mouseClick(other, Qt::LeftButton);
                    other->setFocus(Qt::MouseFocusReason);
                }
                break;
            case End::WindowSwitch: switchWindows(window); break;
        }
        processEvents();
        o.end = lookOf(box);
        if (QWidget* f = keysInWindow(window)) press(*f, kTab);
        processEvents();
        o.afterTab = valuesOf(window);
        // The window put back for the next road, which starts where this one did.
        while (WindowHistory::of(&box).undoCount() > steps) box.undo();
        processEvents();
        return o;
    }

    // Each case over each selection of the box's value.
    void composeOver(TextField& box, const std::string& key, bool number) {
        const QPointer<TextField> guard(&box);
        QString value = box.text();
        if (value.size() < 2) value = number ? QStringLiteral("12") : QStringLiteral("Keep me");
        for (const Selection& s : kSelections)
            for (const Case& c : kCases) {
                const std::string at = key + " " + quoted(value) + ", " + s.name + ", " + c.name;
                if (!guard || !guard->isVisible()) return;
                if (c.end == End::ClickElsewhere && !anotherBox(box)) continue;  // the window's one box
                const Outcome typed = road(box, value, s, c, false);
                if (!guard || !guard->isVisible()) return;
                const Outcome composed = road(box, value, s, c, true);
                if (composed.start != typed.start) {
                    faults_.push_back(at + ": the two roads start apart:" + differences(typed.start, composed.start));
                    continue;
                }
                if (!composed.preeditShown) faults_.push_back(at + ": the preedit is not shown");
                if (composed.during != composed.start)
                    faults_.push_back(at + ": the preedit changed" + differences(composed.start, composed.during));
                if (composed.end != typed.end)
                    faults_.push_back(at + ": typed without a preedit (before /) and composed (after) differ:" +
                                      differences(typed.end, composed.end));
                else if (composed.afterTab != typed.afterTab)
                    faults_.push_back(at + ": after Tab, typed (before /) and composed (after) differ:" +
                                      windowDifferences(typed.afterTab, composed.afterTab));
            }
    }

    // Accents, a compose sequence's and a Japanese word's preedits with their
    // commits, and a commit alone, into a box that has the keys; shows tells
    // whether a preedit is shown.
    void commitInto(QWidget& box, const std::string& key, const std::function<Look()>& look,
                    const std::function<bool()>& shows) {
        QInputMethodQueryEvent asked(Qt::ImEnabled);  // as the input method asks the box with the keys
        QApplication::sendEvent(&box, &asked);
        if (asked.value(Qt::ImEnabled).toBool()) faults_.push_back(key + ": tells the input method it takes text");
        const Look before = look();
        const std::pair<QString, QString> composings[] = {{QStringLiteral("\u00B4"), QStringLiteral("\u00E9")},
                                                          {QStringLiteral("~"), QStringLiteral("\u00F1")},
                                                          {QStringLiteral("\u304B\u306A"), QStringLiteral("\uFF16\uFF17")},
                                                          {QString(), QStringLiteral("5")}};
        for (const auto& [composing, character] : composings) {
            preedit(&box, composing);
            processEvents();
            if (shows()) faults_.push_back(key + ": the preedit " + quoted(composing) + " is shown");
            commit(&box, character);
            processEvents();
        }
        ++readOutsMet_;
        const Look after = look();
        if (after != before) faults_.push_back(key + " " + quoted(before.text) + ": the commits changed" + differences(before, after));
    }

    void expectNoFaults() {
        std::string first;
        for (std::size_t i = 0; i < faults_.size() && i < 60; ++i) first += "\n  " + faults_[i];
        EXPECT_TRUE(faults_.empty()) << faults_.size() << " faults, the first:" << first;
    }

    Kind kind_ = Kind::TypedInto;
    QWidget elsewhere_;
    std::set<std::string> seen_;
    std::set<const NumberBox*> met_;
    int textBoxesMet_ = 0, readOutsMet_ = 0;
    std::vector<std::string> faults_;
};

TEST_F(InputMethodBoxes, APreeditOverASelectedValueChangesNothingUntilACommitTheBoxTakes) {
    walk(Kind::TypedInto);
    for (const NumberBox& b : numberBoxes()) EXPECT_TRUE(met_.count(&b)) << b.window << " " << b.name << " was never met";
    EXPECT_GE(textBoxesMet_, 4) << "the name and text boxes were met";
    expectNoFaults();
}

TEST_F(InputMethodBoxes, AReadOutShowsNoPreeditAndKeepsNoCommit) {
    walk(Kind::ReadOut);
    EXPECT_GE(readOutsMet_, 40) << "the read-outs were met";
    expectNoFaults();
}

TEST_F(InputMethodBoxes, AReadOnlyTextAreaShowsNoPreeditAndKeepsNoCommit) {
    walk(Kind::ReadOnlyArea);
    for (const std::string& area : readOnlyAreas()) EXPECT_TRUE(seen_.count(area)) << area << " was never met";
    expectNoFaults();
}

}  // namespace

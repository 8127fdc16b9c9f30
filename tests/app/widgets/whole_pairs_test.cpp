// A character beyond the basic plane (an emoji, a mathematical letter, a
// character of private use of plane 16) directly before a Devanagari sign
// or letter, in the text field and the text area: the framework's boundary
// finder reports a boundary between the two halves of its surrogate pair
// there, and its line edit and text edit take it for a caret stop and a
// deletion's end. No road leaves the caret or an end of the selection
// inside the pair, deletes half of it, or copies half of it; and no deletion
// takes a neighbour that shares the deleted character's first unit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QTest>
#include <QTextCursor>
#include <functional>
#include <memory>
#include <string>

#include "app/widgets/text_area.h"
#include "app/widgets/text_field.h"
#include "kit_support.h"
#include "support/neighbour_deletions.h"
#include "support/surrogate_pairs.h"

namespace {

using TestSupport::characterText;
using TestSupport::holdsHalfAPair;

// Where a road leaves the control: its text, the selection's anchor and the caret.
struct Place {
    QString text;
    int anchor = 0, caret = 0;
};

// The one and the other kit control, driven alike.
struct Control {
    virtual ~Control() = default;
    virtual QWidget& widget() = 0;
    virtual QWidget& mouseTarget() = 0;  // where the pointer's events go
    virtual Place place() const = 0;
    virtual void put(const QString& text) = 0;
    virtual void select(int anchor, int caret) = 0;  // by the program
    virtual void copy() = 0;
    virtual void cut() = 0;
};

struct Field : Control {
    TextField box;
    explicit Field(QWidget& host) : box(&host) { box.setGeometry(10, 10, 200, 24); }
    QWidget& widget() override { return box; }
    QWidget& mouseTarget() override { return box; }
    Place place() const override {
        const int caret = box.cursorPosition();
        const int anchor = !box.hasSelectedText()           ? caret
                           : caret == box.selectionStart() ? box.selectionEnd()
                                                           : box.selectionStart();
        return {box.Text(), anchor, caret};
    }
    void put(const QString& text) override { box.setText(text); }
    void select(int anchor, int caret) override { box.setSelection(anchor, caret - anchor); }
    void copy() override { box.copy(); }
    void cut() override { box.cut(); }
};

struct Area : Control {
    TextArea area;
    explicit Area(QWidget& host) : area(&host) { area.setGeometry(10, 40, 200, 60); }
    QWidget& widget() override { return area; }
    QWidget& mouseTarget() override { return *area.viewport(); }
    Place place() const override {
        const QTextCursor c = area.textCursor();
        return {area.Text(), c.anchor(), c.position()};
    }
    void put(const QString& text) override { area.setText(text); }
    void select(int anchor, int caret) override {
        QTextCursor c = area.textCursor();
        c.setPosition(anchor);
        c.setPosition(caret, QTextCursor::KeepAnchor);
        area.setTextCursor(c);
    }
    void copy() override { area.copy(); }
    void cut() override { area.cut(); }
};

bool insidePair(const QString& t, int at) {
    return at > 0 && at < t.size() && t[at - 1].isHighSurrogate() && t[at].isLowSurrogate();
}

// What is wrong with where a road left the control, or nothing.
std::string faultOf(const Place& p) {
    std::string f;
    if (holdsHalfAPair(p.text)) f += " the text holds half a pair;";
    if (insidePair(p.text, p.caret)) f += " the caret stands inside the pair;";
    if (insidePair(p.text, p.anchor)) f += " the selection's other end stands inside the pair;";
    if (holdsHalfAPair(QApplication::clipboard()->text())) f += " the clipboard holds half a pair;";
    return f;
}

void key(QWidget& w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(&w, k, m); }

void mouse(QWidget& target, QEvent::Type type, int x, Qt::MouseButtons held) {
    const QPointF at(x, target.height() / 2);
    QMouseEvent e(type, at, target.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                  Qt::NoModifier);
    QApplication::sendEvent(&target, &e);
}

struct Road {
    const char* name;
    // Runs the road on the text (the pair first); the places it passes are judged as it goes.
    std::function<void(Control&, const std::function<void()>& judge)> go;
    // What the text is after the road, when it says: the pair removed whole,
    // and by the Delete key with a mark that joins it (the virama), as it
    // deletes a letter with its marks.
    bool removesThePair = false;
    bool withItsMark = false;
};

const Road kRoads[] = {
    {"Home, Delete",
     [](Control& c, auto&) {
         key(c.widget(), Qt::Key_Home);
         key(c.widget(), Qt::Key_Delete);
     },
     true, true},
    {"Home, Right, Backspace",
     [](Control& c, auto& judge) {
         key(c.widget(), Qt::Key_Home);
         key(c.widget(), Qt::Key_Right);
         judge();
         key(c.widget(), Qt::Key_Backspace);
     },
     true},
    {"Home, Ctrl+Delete",
     [](Control& c, auto&) {
         key(c.widget(), Qt::Key_Home);
         key(c.widget(), Qt::Key_Delete, Qt::ControlModifier);
     }},
    {"after the pair, Ctrl+Backspace",
     [](Control& c, auto&) {
         c.select(2, 2);
         key(c.widget(), Qt::Key_Backspace, Qt::ControlModifier);
     },
     true},
    {"End, Left to the start",
     [](Control& c, auto& judge) {
         key(c.widget(), Qt::Key_End);
         for (int i = 0; i < 4; ++i) {
             key(c.widget(), Qt::Key_Left);
             judge();
         }
     }},
    {"Home, Right to the end",
     [](Control& c, auto& judge) {
         key(c.widget(), Qt::Key_Home);
         for (int i = 0; i < 4; ++i) {
             key(c.widget(), Qt::Key_Right);
             judge();
         }
     }},
    {"Home, Shift+Right, Cut",
     [](Control& c, auto& judge) {
         key(c.widget(), Qt::Key_Home);
         key(c.widget(), Qt::Key_Right, Qt::ShiftModifier);
         judge();
         c.cut();
     },
     true},
    {"End, Shift+Left to the start, Copy at each",
     [](Control& c, auto& judge) {
         key(c.widget(), Qt::Key_End);
         for (int i = 0; i < 4; ++i) {
             key(c.widget(), Qt::Key_Left, Qt::ShiftModifier);
             c.copy();
             judge();
         }
     }},
    {"after the pair, Shift+Left, Shift+Home, Shift+End",
     [](Control& c, auto& judge) {
         c.select(2, 2);
         key(c.widget(), Qt::Key_Left, Qt::ShiftModifier);
         judge();
         key(c.widget(), Qt::Key_Home, Qt::ShiftModifier);
         judge();
         key(c.widget(), Qt::Key_End, Qt::ShiftModifier);
     }},
    {"a click at every pixel",
     [](Control& c, auto& judge) {
         QWidget& t = c.mouseTarget();
         for (int x = 0; x < 60; ++x) {
             mouse(t, QEvent::MouseButtonPress, x, Qt::LeftButton);
             mouse(t, QEvent::MouseButtonRelease, x, Qt::NoButton);
             judge();
         }
     }},
    {"a drag from the end to every pixel",
     [](Control& c, auto& judge) {
         QWidget& t = c.mouseTarget();
         for (int x = 0; x < 60; ++x) {
             mouse(t, QEvent::MouseButtonPress, 59, Qt::LeftButton);
             mouse(t, QEvent::MouseMove, x, Qt::LeftButton);
             judge();
             mouse(t, QEvent::MouseButtonRelease, x, Qt::NoButton);
             judge();
             c.copy();
             judge();
         }
     }},
    {"a double-click at every pixel",
     [](Control& c, auto& judge) {
         QWidget& t = c.mouseTarget();
         for (int x = 0; x < 60; ++x) {
             QTest::mouseDClick(&t, Qt::LeftButton, Qt::NoModifier, QPoint(x, t.height() / 2));
             judge();
         }
     }},
    {"the input method deletes the unit before the caret after the pair",
     [](Control& c, auto&) {
         c.select(2, 2);
         QInputMethodEvent surrounding;
         surrounding.setCommitString(QString(), -1, 1);
         QApplication::sendEvent(&c.widget(), &surrounding);
     },
     true},
    {"the input method replaces the pair's first unit",
     [](Control& c, auto&) {
         c.select(0, 0);
         QInputMethodEvent replaced;
         replaced.setCommitString(QStringLiteral("y"), 0, 1);
         QApplication::sendEvent(&c.widget(), &replaced);
     }},
    {"the program selects from inside the pair, then puts the caret there",
     [](Control& c, auto& judge) {
         c.select(1, 3);
         judge();
         c.select(3, 1);
         judge();
         c.select(1, 1);
         judge();
         key(c.widget(), Qt::Key_Delete);
     }},
};

const char32_t kFollowers[] = {0x0915, 0x094D};  // the letter ka, the virama

TEST(WholePairs, NoRoadPartsAPairBeforeADevanagariSign) {
    KitTest::Host host;
    std::unique_ptr<Control> controls[] = {std::make_unique<Field>(host), std::make_unique<Area>(host)};
    for (auto& control : controls) {
        QWidget& w = control->widget();
        w.show();
        for (const char32_t lead : TestSupport::kPairLeads)
            for (const char32_t follower : kFollowers)
                for (const Road& road : kRoads) {
                    const QString rest = characterText(follower) + QStringLiteral("x");
                    const std::string at = std::string(w.metaObject()->className()) + ", U+" +
                                           QString::number(uint(lead), 16).toStdString() + " before U+0" +
                                           QString::number(uint(follower), 16).toStdString() + ", " + road.name + ":";
                    QApplication::clipboard()->clear();
                    w.setFocus();
                    control->put(characterText(lead) + rest);
                    const auto judge = [&] {
                        const std::string f = faultOf(control->place());
                        EXPECT_TRUE(f.empty()) << at << f;
                    };
                    road.go(*control, judge);
                    judge();
                    const bool mark = follower == 0x094D;
                    if (road.removesThePair)
                        EXPECT_EQ(control->place().text, road.withItsMark && mark ? rest.mid(1) : rest) << at;
                }
    }
}

}  // namespace

namespace {

namespace ND = TestSupport::NeighbourDeletions;

// Mended fault: a deletion beside a character beyond the basic plane whose
// neighbour begins with the same first unit took the neighbour too in the
// text field ("😀😁 lamp", Backspace after 😀, gave " lamp"), since the
// range it deleted was guessed by comparing the texts from both ends. Each
// deletion takes what it names, in the field and the area alike; Ctrl+X
// puts only that on the clipboard.
TEST(WholePairs, ADeletionTakesWhatItNamesNeverTheNeighbour) {
    KitTest::Host host;
    std::unique_ptr<Control> controls[] = {std::make_unique<Field>(host), std::make_unique<Area>(host)};
    for (auto& control : controls) {
        QWidget& w = control->widget();
        w.show();
        w.setFocus();
        for (const ND::Neighbours& n : ND::neighbours())
            for (const ND::Deletion& d : ND::deletions()) {
                SCOPED_TRACE(std::string(w.metaObject()->className()) + ", " + ND::traceOf(d, n));
                const ND::Case c = ND::caseOf(d, n);
                QApplication::clipboard()->setText(QStringLiteral("before"));
                control->put(c.text);
                control->select(c.anchor, c.caret);
                d.go(w, n);
                EXPECT_EQ(control->place().text, c.expected);
                if (d.cuts) EXPECT_EQ(QApplication::clipboard()->text(), n.first);
            }
    }
}

}  // namespace

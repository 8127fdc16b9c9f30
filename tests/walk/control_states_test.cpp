// What a screen reader reads of every control, in every state a window can
// open in or reach: the launcher, every tool window and every dialog, each
// opened as the preferences restore it (each RGB vs RGB side taking
// L*a*b* or L*u*v* entry), with and without an instrument (the vendor SDK
// stand-ins), on each of its pages and tabs, and after every step of the
// walk through its buttons, pop-up rows and tabs. Each Tab stop's accessible
// interface gives a name that is the rule's name of now (no name left from
// an earlier state), shared with no other control of the window unless one
// shows what the other shows, and read from the label beside it when the
// bus says a label names it (that label shown, saying the whole name, and
// no other label nearer to the control); its states are those the window shows (enabled, checked,
// read-only), and its value the figure or choice shown (a slider's the
// figure of the box beside it), and a pop-up's Selection on the bus, and its
// list's, the item of its choice. A window opened in a state names its
// controls as the same window brought to that state does.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <cstring>
#include <map>

#include "app/accessibility/accessible_names.h"
#include "support/bus_reader.h"
#include "tools/graph/graph_window.h"
#include "walk/focus_round.h"
#include "walk/open_states.h"
#include "walk/standin_readings.h"
#include "walk/walk_fixture.h"

using namespace AppTestSupport;

namespace {

QString busName(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).trimmed(); }

// A label as the rule reads it: one line, no closing colon.
QString captionText(const QLabel& l) {
    QString t = l.text().simplified();
    while (t.endsWith(QLatin1Char(':'))) t.chop(1);
    return t.trimmed();
}

// How far apart two rectangles stand (0 when they touch or overlap).
double gap(const QRect& a, const QRect& b) {
    const int dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
    const int dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
    return std::hypot(dx, dy);
}

class ControlStates : public WalkSupport::Walk {
protected:
    // One look at a window: every fault found goes to faults_, with where.
    void look(QWidget& window, const std::string& where) {
        std::map<QString, const QWidget*> named;
        for (QWidget* w : WalkSupport::controls(window)) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
            if (!face) {
                fault(where, w, "no accessible interface");
                continue;
            }
            ++checked_;
            const QString name = face->text(QAccessible::Name).trimmed();
            if (name.isEmpty()) {
                fault(where, w, "no name");
                continue;
            }
            if (AccessibleNames::namedByRule(*w) && name != AccessibleNames::nameOf(*w).trimmed())
                fault(where, w, "a name left from before: \"" + name.toStdString() + "\", now \"" +
                                    AccessibleNames::nameOf(*w).toStdString() + "\"");
            const auto [it, fresh] = named.try_emplace(name, w);
            if (!fresh && shown(it->second) != shown(w))
                fault(where, w, "shares \"" + name.toStdString() + "\" with " + WalkSupport::name(it->second));
            lookAtLabels(where, *w, *face, name);
            lookAtStates(where, *w, *face);
            lookAtValue(where, *w, *face);
        }
    }

    // The labels that the bus says name the control: shown, saying its whole
    // name (a screen reader says them in place of the name: "R", not
    // "Space 1 R"), and nearer to it than to any other control of its kind
    // beside it (a label names the control it stands by, not the neighbour's).
    void lookAtLabels(const std::string& where, QWidget& w, QAccessibleInterface& face, const QString& name) {
        QStringList said;
        for (const auto& [other, relation] : face.relations(QAccessible::Label))
            if (auto* label = qobject_cast<QLabel*>(other->object())) said << captionText(*label);
        if (!said.isEmpty() && said.join(QLatin1Char(' ')).compare(name, Qt::CaseInsensitive) != 0)
            fault(where, &w, "labelled by \"" + said.join(QLatin1Char(' ')).toStdString() +
                                 "\", which a screen reader says in place of its name");
        for (const auto& [other, relation] : face.relations(QAccessible::Label)) {
            auto* label = qobject_cast<QLabel*>(other->object());
            if (!label) continue;
            const std::string said = "labelled by \"" + label->text().toStdString() + "\"";
            if (!label->isVisibleTo(w.window())) {
                fault(where, &w, said + ", a label not shown");
                continue;
            }
            if (!name.contains(captionText(*label), Qt::CaseInsensitive)) fault(where, &w, said + ", not in its name");
            if (label->parentWidget() != w.parentWidget()) continue;
            const double own = gap(w.geometry(), label->geometry());
            for (QObject* o : w.parentWidget()->children()) {
                auto* near = qobject_cast<QWidget*>(o);
                if (!near || near == &w || !near->isVisibleTo(w.window()) || !AccessibleNames::takesTab(*near) ||
                    std::strcmp(near->metaObject()->className(), w.metaObject()->className()) != 0)
                    continue;
                if (gap(near->geometry(), label->geometry()) + 1 < own)
                    fault(where, &w, said + ", which stands nearer to " + WalkSupport::name(near));
            }
        }
    }

    // The states the window shows.
    void lookAtStates(const std::string& where, QWidget& w, QAccessibleInterface& face) {
        const QAccessible::State s = face.state();
        if (!s.focusable) fault(where, &w, "not focusable on the bus");
        if (s.disabled) fault(where, &w, "unavailable on the bus, enabled on the screen");
        if (s.invisible) fault(where, &w, "invisible on the bus, shown on the screen");
        if (auto* b = qobject_cast<QAbstractButton*>(&w); b && b->isCheckable() && bool(s.checked) != b->isChecked())
            fault(where, &w, std::string("checked on the bus: ") + (s.checked ? "yes" : "no"));
        if (auto* e = qobject_cast<QLineEdit*>(&w); e && bool(s.readOnly) != e->isReadOnly())
            fault(where, &w, std::string("read-only on the bus: ") + (s.readOnly ? "yes" : "no"));
    }

    // The value: a box's text, a pop-up's choice, a slider's figure.
    void lookAtValue(const std::string& where, QWidget& w, QAccessibleInterface& face) {
        const QString value = face.text(QAccessible::Value);
        if (auto* e = qobject_cast<QLineEdit*>(&w); e && e->echoMode() == QLineEdit::Normal && value != e->text())
            fault(where, &w, "value \"" + value.toStdString() + "\", shows \"" + e->text().toStdString() + "\"");
        if (auto* c = qobject_cast<QComboBox*>(&w); c && value != c->currentText())
            fault(where, &w, "value \"" + value.toStdString() + "\", shows \"" + c->currentText().toStdString() + "\"");
        if (qobject_cast<QAbstractSlider*>(&w)) lookAtSlider(where, w, face);
        if (auto* c = qobject_cast<QComboBox*>(&w)) lookAtChoice(where, *c, face);
    }

    // A pop-up's choice as a screen reader takes it over the bus: the
    // Selection of the pop-up and that of its list name one item, the
    // choice's, selected and, the list closed, neither showing nor focused.
    void lookAtChoice(const std::string& where, QComboBox& c, QAccessibleInterface& face) {
        QAccessibleInterface* list = face.child(0);
        const auto chosen = TestSupport::busSelection(&face);
        const auto marked = list ? TestSupport::busSelection(list) : std::nullopt;
        if (!chosen || !marked) return fault(where, &c, "no Selection on the bus");
        const std::size_t expected = c.currentIndex() >= 0 ? 1 : 0;
        if (chosen->size() != expected || marked->size() != expected)
            return fault(where, &c, "its Selection holds " + std::to_string(chosen->size()) + " items, its list's " +
                                        std::to_string(marked->size()));
        if (!expected) return;
        QAccessibleInterface* item = (*chosen)[0];
        if (!item) return fault(where, &c, "its Selection names no object");
        if (item->text(QAccessible::Name) != c.currentText())
            fault(where, &c, "its Selection names \"" + item->text(QAccessible::Name).toStdString() + "\", shows \"" +
                                 c.currentText().toStdString() + "\"");
        const QAccessible::State s = item->state();
        if (!s.selected || !s.invisible || s.focused)
            fault(where, &c, "its choice's item, the list closed, is not selected, shows or has the focus");
        if (!(*marked)[0] || QAccessible::uniqueId((*marked)[0]) != QAccessible::uniqueId(item))
            fault(where, &c, "its list selects another item");
    }

    // A slider says the figure of the box beside it, within the scale it
    // gives (each window's scales are held to their figures in ControlValues).
    void lookAtSlider(const std::string& where, QWidget& w, QAccessibleInterface& face) {
        QAccessibleValueInterface* value = face.valueInterface();
        if (!value) return fault(where, &w, "a slider without a value");
        const double now = value->currentValue().toDouble();
        if (now < value->minimumValue().toDouble() || now > value->maximumValue().toDouble())
            fault(where, &w, "value " + std::to_string(now) + " outside its scale");
        for (auto* box : w.window()->findChildren<QLineEdit*>())
            if (AccessibleNames::sameAs(*box) == &w && box->isVisibleTo(w.window()) && box->text().toDouble() != now)
                fault(where, &w, "value " + std::to_string(now) + ", the box beside it shows \"" + box->text().toStdString() + "\"");
    }

    // What the control shows: itself, or the control it shows the value of.
    static const QWidget* shown(const QWidget* w) {
        const QWidget* same = AccessibleNames::sameAs(*w);
        return same ? same : w;
    }

    // Each fault once, with the first place it showed and how often.
    void fault(const std::string& where, const QWidget* w, const std::string& what) {
        const std::string key = WalkSupport::name(w) + " \"" +
                                QAccessible::queryAccessibleInterface(const_cast<QWidget*>(w))
                                    ->text(QAccessible::Name)
                                    .toStdString() +
                                "\": " + what;
        auto [it, fresh] = faults_.try_emplace(key, where, 0);
        ++it->second.second;
    }

    std::vector<std::string> faultList() const {
        std::vector<std::string> out;
        for (const auto& [what, seen] : faults_)
            out.push_back(what + " (" + std::to_string(seen.second) + " times, first: " + seen.first.substr(0, 120) + ")");
        return out;
    }

    // Every window on every page as it opens, then every tool window after
    // each step of its walk.
    void lookEverywhere(const std::string& state) {
        lookAtEveryWindow([&](QWidget& w) {
            onEveryPage(w, [&](const std::string& pages) { look(w, state + ", " + w.windowTitle().toStdString() + pages); });
        });
        walkEveryToolWindow([&](QWidget& w) {
            walked_ = &w;
            walkedState_ = state;
        });
        walked_ = nullptr;
    }

    void afterStep() override {
        processEvents();  // the names of the step's changes
        if (walked_ && walked_->isVisible()) look(*walked_, walkedState_ + ", after " + log_.back());
    }

    // The names of a window's Tab stops, by control.
    static std::map<std::string, QString> namesOf(QWidget& window) {
        processEvents();
        std::map<std::string, QString> out;
        for (QWidget* w : WalkSupport::controls(window)) out[WalkSupport::name(w)] = busName(w);
        return out;
    }

    std::size_t checked_ = 0;
    std::map<std::string, std::pair<std::string, int>> faults_;
    QPointer<QWidget> walked_;
    std::string walkedState_;
};

TEST_F(ControlStates, EveryTabStopInEveryStateIsReadAsTheWindowShowsIt) {
    for (const WalkSupport::OpenState& s : WalkSupport::openStates()) {
        closeAllWindows();
        Prefs::restoreInitialValues();
        s.set();
        lookEverywhere(s.name);
    }
    StandIns::release();
    EXPECT_GT(checked_, 3000u) << "the windows' controls were not reached";
    for (const std::string& f : faultList()) ADD_FAILURE() << f;
    EXPECT_TRUE(stray_.empty()) << "modal windows outside the message service: " << stray_.front();
}

// The states where names went wrong: each named control by its own label, opened in
// the state and brought to it alike.
TEST_F(ControlStates, AWindowOpenedInAStateNamesItsControlsAsTheWindowBroughtToIt) {
    using namespace GlobalVariables;
    const auto rgbSide = [&](int s, bool labIn) {
        closeAllWindows();
        Prefs::restoreInitialValues();
        (s == 0 ? PrefLabInputSp1 : PrefLabInputSp2) = labIn ? 1 : 0;
        Window1& w = Window1::instance();
        w.Show();
        return &w;
    };
    for (int s = 0; s < 2; ++s) {
        const std::string side = "Space " + std::to_string(s + 1);
        for (bool labIn : {true, false}) {
            Window1* w = rgbSide(s, labIn);
            const std::map<std::string, QString> opened = namesOf(*w);
            // The same state reached from the other one.
            w = rgbSide(s, !labIn);
            (s == 0 ? w->Sp1LabIn : w->Sp2LabIn)->setValue(labIn);
            const std::map<std::string, QString> reached = namesOf(*w);
            EXPECT_EQ(opened, reached) << side << (labIn ? " taking L*a*b*" : " taking R'G'B'");
            const ControlArray<TextField>& boxes = s == 0 ? w->RGBboxSp1 : w->RGBboxSp2;
            const ControlArray<ScrollBar>& sliders = s == 0 ? w->RGBscrollSp1 : w->RGBscrollSp2;
            const char* letters[3] = {"R", "G", "B"};
            for (int i = 0; i < 3; ++i) {
                const QString expected = QString::fromStdString(side + " ") + QLatin1String(letters[i]);
                EXPECT_EQ(busName(boxes[i]), expected) << (labIn ? "taking L*a*b*" : "taking R'G'B'");
                if (!labIn) EXPECT_EQ(busName(sliders[i]), expected);
            }
            if (!labIn)
                EXPECT_EQ(busName(s == 0 ? w->YscrollSp1 : w->YscrollSp2), QString::fromStdString(side + " Y"));
        }
    }

    // Graph: its two Get Sample buttons, each its column's, whether the
    // instrument was there as the window opened or came after.
    closeAllWindows();
    Prefs::restoreInitialValues();
    WalkSupport::connectStandIn();
    Graph& g = Graph::instance();
    g.show();
    const std::map<std::string, QString> opened = namesOf(g);
    for (int s = 0; s < 2; ++s) {
        ASSERT_TRUE(g.GraphGetData[s]->isEnabled());
        EXPECT_EQ(busName(g.GraphGetData[s]), QStringLiteral("Sample #%1 Get Sample").arg(s + 1));
    }
    closeAllWindows();
    StandIns::release();
    Graph& later = Graph::instance();
    later.show();
    processEvents();
    WalkSupport::connectStandIn();
    later.updateFlags(0, false);  // as the launcher tells the tools of a connection
    EXPECT_EQ(namesOf(later), opened);
    StandIns::release();
}

}  // namespace

#include "app/accessibility/accessible_names.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QTextDocumentFragment>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include "app/accessibility/accessible_interfaces.h"

namespace AccessibleNames {

namespace {

constexpr const char* kGroup = "velquorAccessibleGroup";
constexpr const char* kKitName = "velquorAccessibleName";  // the name the rule set last
constexpr const char* kKitDescription = "velquorAccessibleDescription";

// How far a label may stand from the control it names, and two like boxes
// of one grid from each other.
constexpr int kLeftReach = 120;
constexpr int kUpReach = 40;
constexpr int kDownReach = 30;
constexpr int kCellGap = 30;
constexpr int kShortCaption = 16;
constexpr int kTouch = 3;
constexpr int kRowLabelGap = 20;  // a label this near a control's left is its label

// What a window gave a control, kept by the control (a child of it).
class Given : public QObject {
public:
    using QObject::QObject;
    std::function<QString()> name;
    std::function<QString()> description;
    QPointer<QWidget> sameAs;
};

// The label the rule made a control's buddy (a child of the control).
class RuleBuddy : public QObject {
public:
    using QObject::QObject;
    QPointer<QLabel> label;
};

constexpr const char* kRuleBuddy = "velquorAccessibleRuleBuddy";

RuleBuddy* ruleBuddyOf(const QWidget& control) {
    return static_cast<RuleBuddy*>(control.property(kRuleBuddy).value<QObject*>());
}

// A buddy the rule set, not the window: it follows the rule.
bool setByRule(const QLabel& label) {
    const QWidget* buddy = label.buddy();
    const RuleBuddy* b = buddy ? ruleBuddyOf(*buddy) : nullptr;
    return b && b->label == &label;
}

constexpr const char* kGiven = "velquorAccessibleGiven";

Given& givenFor(QWidget* control) {
    if (auto* g = static_cast<Given*>(control->property(kGiven).value<QObject*>())) return *g;
    auto* g = new Given(control);
    control->setProperty(kGiven, QVariant::fromValue<QObject*>(g));
    return *g;
}

const Given* givenOf(const QWidget& control) {
    return static_cast<const Given*>(control.property(kGiven).value<QObject*>());
}

bool hasLetter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// A text as a name: one line, no mnemonic marks (a button's), no closing
// colon (nor a label's equals sign).
QString cleaned(QString text, bool mnemonic) {
    if (Qt::mightBeRichText(text)) text = QTextDocumentFragment::fromHtml(text).toPlainText();
    if (mnemonic) {
        text.replace(QLatin1String("&&"), QString(QChar(0x1)));
        text.remove(QLatin1Char('&'));
        text.replace(QChar(0x1), QLatin1Char('&'));
    }
    text = text.simplified();
    while (text.endsWith(QLatin1Char(':')) || (!mnemonic && text.endsWith(QLatin1Char('='))))
        text = text.chopped(1).trimmed();
    return text;
}

const QLabel* asCaption(const QWidget& w) {
    const auto* label = qobject_cast<const QLabel*>(&w);
    if (!label || takesTab(w)) return nullptr;
    return hasLetter(cleaned(label->text(), false)) ? label : nullptr;
}

// The labels, controls and other marks (a figure, a picture) beside one
// another in one parent; a mark names nothing but stands between.
enum class Kind { Caption, Control, Mark };

struct Item {
    const QWidget* widget;
    QRect place;
    Kind kind;
};

std::vector<Item> gatherItems(const QWidget& parent) {
    std::vector<Item> out;
    for (QObject* o : parent.children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || w->isHidden()) continue;
        if (asCaption(*w)) out.push_back({w, w->geometry(), Kind::Caption});
        else if (takesTab(*w)) out.push_back({w, w->geometry(), Kind::Control});
        else if (qobject_cast<const QLabel*>(w)) out.push_back({w, w->geometry(), Kind::Mark});
    }
    return out;
}

// The items of each parent, gathered once for a naming of a whole window
// (every control of a parent looks at the same items).
class ItemCache {
public:
    ItemCache() : outer_(current_) { current_ = this; }
    ~ItemCache() { current_ = outer_; }
    ItemCache(const ItemCache&) = delete;
    ItemCache& operator=(const ItemCache&) = delete;
    static const std::vector<Item>* find(const QWidget& parent) {
        if (!current_) return nullptr;
        auto [it, fresh] = current_->items_.try_emplace(&parent);
        if (fresh) it->second = gatherItems(parent);
        return &it->second;
    }

private:
    static inline ItemCache* current_ = nullptr;
    ItemCache* outer_;
    std::map<const QWidget*, std::vector<Item>> items_;
};

enum class Way { Left, Right, Up, Down };

int overlap(int a0, int a1, int b0, int b1) { return std::min(a1, b1) - std::max(a0, b0) + 1; }
bool sameRow(const QRect& a, const QRect& b) {
    return overlap(a.top(), a.bottom(), b.top(), b.bottom()) * 2 >= std::min(a.height(), b.height());
}
bool sameColumn(const QRect& a, const QRect& b) {
    return overlap(a.left(), a.right(), b.left(), b.right()) * 3 >= std::max(1, std::min(a.width(), b.width()));
}

// The distance from `from` to `to` the given way; nothing when `to` is not there.
std::optional<int> distance(const QRect& from, const QRect& to, Way way) {
    int d = 0;
    switch (way) {
        case Way::Left:
            if (!sameRow(from, to) || to.right() > from.left() + kTouch) return std::nullopt;
            d = from.left() - to.right() - 1;
            break;
        case Way::Right:
            if (!sameRow(from, to) || to.left() < from.right() - kTouch) return std::nullopt;
            d = to.left() - from.right() - 1;
            break;
        case Way::Up:
            if (!sameColumn(from, to) || to.bottom() > from.top() + kTouch) return std::nullopt;
            d = from.top() - to.bottom() - 1;
            break;
        case Way::Down:
            if (!sameColumn(from, to) || to.top() < from.bottom() - kTouch) return std::nullopt;
            d = to.top() - from.bottom() - 1;
            break;
    }
    return std::max(0, d);
}

int reachOf(Way way) {
    switch (way) {
        case Way::Left:
        case Way::Right: return kLeftReach;
        case Way::Up: return kUpReach;
        case Way::Down: return kDownReach;
    }
    return 0;
}

// How far the centres stand apart across the way: of two as near, the one
// more in line.
int offLine(const QRect& a, const QRect& b, Way way) {
    return way == Way::Left || way == Way::Right ? std::abs(a.center().y() - b.center().y())
                                                 : std::abs(a.center().x() - b.center().x());
}

struct Near {
    const Item* item = nullptr;
    int distance = 0;
    bool is(Kind kind) const { return item && item->kind == kind; }
};

// The nearest label, control or mark the given way.
Near nearest(const std::vector<Item>& items, const Item& from, Way way) {
    Near best;
    for (const Item& i : items) {
        if (i.widget == from.widget) continue;
        const std::optional<int> d = distance(from.place, i.place, way);
        if (!d || *d > reachOf(way)) continue;
        if (!best.item || *d < best.distance ||
            (*d == best.distance && offLine(from.place, i.place, way) < offLine(from.place, best.item->place, way)))
            best = {&i, *d};
    }
    return best;
}

// Two boxes of one grid: the same kind and size, lined up, no further
// apart than a box is wide.
bool alike(const Item& a, const Near& b, Way way) {
    if (!b.is(Kind::Control)) return false;
    const QRect& p = a.place;
    const QRect& q = b.item->place;
    if (b.distance > std::max(kCellGap, std::min(p.width(), q.width()))) return false;
    if (std::strcmp(a.widget->metaObject()->className(), b.item->widget->metaObject()->className()) != 0) return false;
    const auto near = [](int x, int y) { return std::abs(x - y) <= kTouch; };
    if (way == Way::Left || way == Way::Right) return near(p.top(), q.top()) && near(p.height(), q.height());
    return (near(p.left(), q.left()) || near(p.right(), q.right()) || near(p.center().x(), q.center().x())) &&
           std::abs(p.width() - q.width()) * 10 <= std::max(p.width(), q.width()) * 3;
}

QString textOf(const Item& caption) { return cleaned(static_cast<const QLabel*>(caption.widget)->text(), false); }

// A label with the labels that touch it on its line, read as one.
struct Caption {
    QString text;
    const QLabel* single = nullptr;  // the one label it came from
};

// The label with the labels that touch it on its line: left of a
// control, those before it; above or below, those over the control too.
Caption touching(const std::vector<Item>& items, const Item& label, const Item& control, Way way) {
    std::vector<const Item*> run{&label};
    for (Way along : {Way::Left, Way::Right}) {
        if (way == Way::Left && along == Way::Right) continue;
        for (const Item* at = &label;;) {
            const Near n = nearest(items, *at, along);
            if (!n.is(Kind::Caption) || n.distance > kTouch) break;
            // Labels one over the other each touch the other: each is read once.
            if (std::find(run.begin(), run.end(), n.item) != run.end()) break;
            if (way != Way::Left && !sameColumn(n.item->place, control.place)) break;
            at = n.item;
            if (along == Way::Left) run.insert(run.begin(), at);
            else run.push_back(at);
        }
    }
    Caption c;
    for (const Item* i : run) c.text += textOf(*i);
    if (run.size() == 1) c.single = static_cast<const QLabel*>(label.widget);
    return c;
}

// A label just left of another control or of a figure is that one's label,
// never the label of one above or below it.
bool labelsOther(const std::vector<Item>& items, const Item& label, const Item& control) {
    const Near right = nearest(items, label, Way::Right);
    return right.item && right.item->kind != Kind::Caption && right.item->widget != control.widget &&
           right.distance <= kRowLabelGap;
}

// The caption next to the control the given way, or past the like boxes
// of its row or column. A label below names the control only when it is
// short (a unit, a component: longer text under a control is a note) and
// is no label of a control under it.
std::optional<Caption> caption(const std::vector<Item>& items, const Item& control, Way way, bool past) {
    const Item* at = &control;
    Near n = nearest(items, *at, way);
    // A row or column passes each of its boxes once: controls not laid out
    // yet (a page of a dialog before it first shows has them folded, of a
    // height below nought) can each stand the given way of the other, and
    // the walk would go round them for good.
    for (std::size_t passed = 0; past && passed < items.size() && alike(*at, n, way); ++passed) {
        at = n.item;
        n = nearest(items, *at, way);
    }
    if (!n.is(Kind::Caption)) return std::nullopt;
    if (way != Way::Left && labelsOther(items, *n.item, *at)) return std::nullopt;
    if (way == Way::Down) {
        if (textOf(*n.item).size() > kShortCaption) return std::nullopt;
        const Near under = nearest(items, *n.item, Way::Down);
        if (under.is(Kind::Control) && under.distance <= n.distance) return std::nullopt;
    }
    Caption c = touching(items, *n.item, *at, way);
    if (at != &control) c.single = nullptr;
    return c;
}

// The label beside the control by the rule, with the one label it came from.
Caption besideCaption(const QWidget& control) {
    const QWidget* parent = control.parentWidget();
    if (!parent) return {};
    std::vector<Item> own;
    const std::vector<Item>* cached = ItemCache::find(*parent);
    if (!cached) own = gatherItems(*parent);
    const std::vector<Item>& items = cached ? *cached : own;
    const Item self{&control, control.geometry(), Kind::Control};
    const auto lined = [&](Way a, Way b) {
        return alike(self, nearest(items, self, a), a) || alike(self, nearest(items, self, b), b);
    };
    const bool inRow = lined(Way::Left, Way::Right);
    const bool inColumn = lined(Way::Up, Way::Down);
    if (inRow && inColumn) {  // a grid: the row's label and the column's
        const std::optional<Caption> row = caption(items, self, Way::Left, true);
        const std::optional<Caption> column = caption(items, self, Way::Up, true);
        if (row && column) return {row->text + QLatin1Char(' ') + column->text, nullptr};
        if (row || column) return {(row ? row : column)->text, nullptr};
    }
    for (Way way : {Way::Left, Way::Up, Way::Down})
        if (std::optional<Caption> c = caption(items, self, way, false)) return *c;
    if (inRow)
        if (std::optional<Caption> c = caption(items, self, Way::Left, true)) return *c;
    if (inColumn)
        if (std::optional<Caption> c = caption(items, self, Way::Up, true)) return *c;
    return {};
}

// A QLabel whose buddy the control is.
const QLabel* buddyLabel(const QWidget& control) {
    if (const QWidget* parent = control.parentWidget())
        for (QObject* o : parent->children())
            if (auto* label = qobject_cast<QLabel*>(o); label && label->buddy() == &control && !setByRule(*label))
                return label;
    return nullptr;
}

QString ownText(const QWidget& control) {
    if (const auto* b = qobject_cast<const QAbstractButton*>(&control)) return cleaned(b->text(), true);
    if (const auto* g = qobject_cast<const QGroupBox*>(&control)) return cleaned(g->title(), true);
    return {};
}

// The groups around a control, outermost first.
QStringList groupsOf(const QWidget& control) {
    QStringList parts;
    for (const QWidget* w = &control; w && !w->isWindow(); w = w->parentWidget()) {
        const QVariant declared = w->property(kGroup);
        if (declared.isValid()) {
            if (!declared.toString().isEmpty()) parts.prepend(declared.toString());
            continue;
        }
        if (w == &control) continue;
        if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
            const QString title = cleaned(box->title(), true);
            if (hasLetter(title)) parts.prepend(title);
        }
    }
    return parts;
}

// The name with its groups before it, but for a group the name begins with.
QString withGroups(QStringList groups, const QString& base) {
    groups.removeIf([&base](const QString& g) { return base.startsWith(g, Qt::CaseInsensitive); });
    if (!base.isEmpty()) groups.append(base);
    return groups.join(QLatin1Char(' '));
}

// The control's name without its group, and the label to make its buddy.
QString baseName(const QWidget& control, const QLabel** single) {
    *single = nullptr;
    if (const Given* g = givenOf(control); g && g->name) return g->name();
    if (const QLabel* buddy = buddyLabel(control)) return cleaned(buddy->text(), true);
    if (QString own = ownText(control); !own.isEmpty()) return own;
    const Caption c = besideCaption(control);
    *single = c.single;
    return c.text;
}

// The list or table whose cell the control edits.
const QAbstractItemView* editedView(const QWidget& control) {
    const QWidget* viewport = control.parentWidget();
    const auto* view = viewport ? qobject_cast<const QAbstractItemView*>(viewport->parentWidget()) : nullptr;
    return view && view->viewport() == viewport ? view : nullptr;
}

// The control whose name the control takes: itself, or the one it shows
// what of (never round in a circle).
const QWidget& namedAs(const QWidget& control) {
    const QWidget* at = &control;
    for (int step = 0; step < 4; ++step) {
        const Given* g = givenOf(*at);
        if (!g || !g->sameAs || g->sameAs == &control) break;
        // A control hidden (a slider while its box takes other entry) is
        // not what the box shows then: the box has a label of its own.
        if (!g->sameAs->isVisibleTo(g->sameAs->window())) break;
        at = g->sameAs;
    }
    return *at;
}

// A read-out that takes the keys is heard by its name (a screen reader
// speaks a label by its name and never its description): its figure follows
// the words of its label ("Reference CII ref. illuminant 2.00"). A name that
// says the figure already keeps it once.
QString withFigure(const QWidget& control, const QString& name) {
    const auto* readOut = qobject_cast<const QLabel*>(&control);
    if (!readOut || name.isEmpty()) return name;
    const QString figure = cleaned(readOut->text(), false);
    if (figure.isEmpty() || name.contains(figure)) return name;
    return name + QLatin1Char(' ') + figure;
}

QString ruleName(const QWidget& shown, const QLabel** single) {
    const QWidget& control = namedAs(shown);
    const QLabel* theirs = nullptr;  // the buddy of the control named, not of this one
    if (&control != &shown) single = &theirs;
    // A cell's editor: the list's name and the cell's column heading.
    if (const QAbstractItemView* view = editedView(control); view && !givenOf(control)) {
        const QModelIndex cell = view->indexAt(control.geometry().center());
        const QString heading =
            cell.isValid() ? cleaned(view->model()->headerData(cell.column(), Qt::Horizontal).toString(), true) : QString();
        const QString list = view->accessibleName().isEmpty() ? nameOf(*view) : view->accessibleName();
        return (list + QLatin1Char(' ') + heading).trimmed();
    }
    return withFigure(control, withGroups(groupsOf(control), baseName(control, single)));
}

// The label that names the control becomes its buddy, the one that named
// it before is no longer (a label that moved names another control now);
// a buddy the window set, or a label with a mnemonic, is left alone.
void placeBuddy(QWidget& control, QLabel* label) {
    RuleBuddy* b = ruleBuddyOf(control);
    if (label && ((label->buddy() && !setByRule(*label)) || label->text().contains(QLatin1Char('&')))) label = nullptr;
    QLabel* before = b ? b->label.data() : nullptr;
    if (before == label) return;
    if (before && before->buddy() == &control) before->setBuddy(nullptr);
    if (!label) {
        if (b) b->label = nullptr;
        return;
    }
    if (!b) {
        b = new RuleBuddy(&control);
        control.setProperty(kRuleBuddy, QVariant::fromValue<QObject*>(b));
    }
    if (QWidget* other = label->buddy())  // the rule gave it to another control
        if (RuleBuddy* o = ruleBuddyOf(*other); o && o->label == label) o->label = nullptr;
    label->setBuddy(&control);
    b->label = label;
}

// Names one control, unless a name was set on it directly; a text of its
// own that its given name replaces (a menu button's choice) becomes its
// description. A read-out says its figure in its name and its description,
// and is labelled by nothing else (a screen reader would say the label's words alone where the
// person asks where the keys are).
void name(QWidget& control) {
    if (!control.isVisibleTo(control.window())) return;  // named as it shows
    const QString now = control.accessibleName();
    if (!now.isEmpty() && now != control.property(kKitName).toString()) return;
    const QLabel* single = nullptr;
    const QString n = ruleName(control, &single);
    if (n != now) {
        control.setAccessibleName(n);
        control.setProperty(kKitName, n);
    }
    const Given* g = givenOf(control);
    const auto* readOut = qobject_cast<const QLabel*>(&namedAs(control));
    if (readOut) single = nullptr;
    QString own = !readOut && g && g->name ? ownText(control) : QString();
    if (n.contains(own)) own.clear();  // the name says it
    // A read-out is described by its figure: a screen reader speaks the new
    // description of the control with the keys, never a label's new name,
    // so a figure changed under the keys (an undo) is heard.
    if (readOut) own = cleaned(readOut->text(), false);
    if (g && g->description) own = g->description();
    const QString described = control.accessibleDescription();
    if (own != described && (described.isEmpty() || described == control.property(kKitDescription).toString())) {
        control.setAccessibleDescription(own);
        control.setProperty(kKitDescription, own);
    }
    // A screen reader says a control that a label names by that label's text
    // instead of its name: the label is its buddy only where it says the
    // whole name, not where the group comes before it ("R" of "Space 1 R").
    if (single && cleaned(single->text(), false) != n) single = nullptr;
    placeBuddy(control, const_cast<QLabel*>(single));
}

// Names a window's controls again after what can change a name: a control
// or label shown, hidden or moved, a label's or button's text (Qt asks the
// parent to lay out again), a control removed, a pop-up's choice or a
// tooltip (names that follow a choice or what a canvas shows). The windows
// touched are named once, when the events of the moment have run (a window
// that resizes moves many controls at once), and at once when a control of
// one of them takes the keys, so that the focus is told with the name of now.
class NamingRule : public QObject {
public:
    void schedule(QWidget* window) {
        if (!window || !window->isVisible()) return;
        if (std::find(pending_.begin(), pending_.end(), window) == pending_.end()) pending_.emplace_back(window);
        if (!posted_) {
            posted_ = true;
            QMetaObject::invokeMethod(this, [this] { flush(); }, Qt::QueuedConnection);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::Show:
            case QEvent::FocusIn:
            case QEvent::ShowToParent:
            case QEvent::HideToParent:
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::LayoutRequest:
            case QEvent::ToolTipChange:
            case QEvent::ChildRemoved: break;
            default: return false;
        }
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w) return false;
        switch (event->type()) {
            case QEvent::Show:
                if (w->isWindow()) nameWindow(*w);
                break;
            case QEvent::FocusIn:
                if (!takesTab(*w)) break;
                if (QWidget* window = w->window(); take(window)) nameWindow(*window);
                else name(*w);
                break;
            case QEvent::ChildRemoved:
                if (static_cast<QChildEvent*>(event)->child()->isWidgetType()) schedule(w->window());
                break;
            case QEvent::LayoutRequest:
            case QEvent::ToolTipChange: schedule(w->window()); break;
            default:
                if (!w->isWindow()) schedule(w->window());
                break;
        }
        return false;
    }

private:
    // The window was waiting to be named: it is named now instead.
    bool take(QWidget* window) {
        const auto at = std::find(pending_.begin(), pending_.end(), window);
        if (at == pending_.end()) return false;
        pending_.erase(at);
        return true;
    }

    void flush() {
        posted_ = false;
        const std::vector<QPointer<QWidget>> windows = std::move(pending_);
        pending_.clear();
        for (const QPointer<QWidget>& w : windows)
            if (w && w->isVisible()) nameWindow(*w);
    }

    // A pop-up's choice can change the names of its row's boxes.
    void nameWindow(QWidget& window) {
        take(&window);
        const ItemCache items;
        nameControls(window);
        for (QComboBox* popup : window.findChildren<QComboBox*>()) {
            if (popup->property(kWatched).toBool()) continue;
            popup->setProperty(kWatched, true);
            connect(popup, &QComboBox::currentIndexChanged, this, [this, popup] { schedule(popup->window()); });
        }
    }

    static constexpr const char* kWatched = "velquorAccessibleNamesWatched";
    std::vector<QPointer<QWidget>> pending_;
    bool posted_ = false;
};

NamingRule* theRule = nullptr;  // lives until the program ends

}  // namespace

void install() {
    if (theRule || !qApp) return;
    theRule = new NamingRule;
    qApp->installEventFilter(theRule);
    AccessibleInterfaces::install();
}

bool takesTab(const QWidget& widget) { return (widget.focusPolicy() & Qt::TabFocus) && !widget.focusProxy(); }

void nameControls(QWidget& window) {
    for (QWidget* w : window.findChildren<QWidget*>())
        if (takesTab(*w) && w->window() == &window) name(*w);
}

void rename(QWidget& control) {
    if (takesTab(control)) name(control);
}

QString nameOf(const QWidget& control) {
    const QLabel* unused = nullptr;
    return ruleName(control, &unused);
}

bool namedByRule(const QWidget& control) {
    return !control.accessibleName().isEmpty() && control.accessibleName() == control.property(kKitName).toString();
}

void setName(QWidget* control, const QString& name) {
    setName(control, [name] { return name; });
}

void setName(QWidget* control, std::function<QString()> name) { givenFor(control).name = std::move(name); }

void setDescription(QWidget* control, std::function<QString()> description) {
    givenFor(control).description = std::move(description);
}

void setGroup(QWidget* part, const QString& group) { part->setProperty(kGroup, group); }

void setSameAs(QWidget* control, QWidget* shown) { givenFor(control).sameAs = shown; }

const QWidget* sameAs(const QWidget& control) {
    const Given* g = givenOf(control);
    return g ? g->sameAs.data() : nullptr;
}

}  // namespace AccessibleNames

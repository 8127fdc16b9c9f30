#include "app/accessibility/accessible_choices.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <map>

#include "app/accessibility/accessible_interfaces.h"

namespace AccessibleChoices {

namespace {

// The pop-up whose list the view is (the list stands in a popup window of
// the pop-up's own). Its view() is not asked: the list is read as the
// pop-up builds it.
QComboBox* popupOf(const QWidget* view) {
    for (QWidget* w = view ? view->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* combo = qobject_cast<QComboBox*>(w)) return combo;
    return nullptr;
}

class ComboInterface : public QAccessibleWidget {
public:
    explicit ComboInterface(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
            case QAccessible::Name: {
                const QString named = QAccessibleWidget::text(t);
                return named.isEmpty() ? choice() : named;
            }
            case QAccessible::Value: return choice();
            default: return QAccessibleWidget::text(t);
        }
    }

    int childCount() const override { return combo()->isEditable() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1 && combo()->isEditable()) return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        if (child->object() == combo()->view()) return 0;
        if (combo()->isEditable() && child->object() == combo()->lineEdit()) return 1;
        return -1;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            if (combo()->view()->isVisible()) combo()->hidePopup();
            else combo()->showPopup();
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
    QString choice() const { return combo()->isEditable() ? combo()->lineEdit()->text() : combo()->currentText(); }
};

// The row of the open list taken as a click on it takes it: the row the
// list closes on, the list closed, then the pop-up's choice (its Change, a
// step of the window's history), all at once so that nothing the pointer or
// the list's own closing does comes between. Nothing while the list is
// closed (no person can click a row of it) or on a disabled row.
void chooseRow(QListView& view, int row) {
    const QPointer<QComboBox> popup(popupOf(&view));
    if (!popup || !view.isVisible() || !view.model()) return;
    const QModelIndex at = view.model()->index(row, view.modelColumn(), view.rootIndex());
    if (!at.isValid() || !(at.flags() & Qt::ItemIsEnabled)) return;
    view.setCurrentIndex(at);
    popup->hidePopup();
    if (popup) popup->setCurrentIndex(row);
}

// A row of a pop-up's list; pressed, it is taken as by a click.
class ChoiceItem : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ChoiceItem(QListView* view, int row) : view_(view), row_(row) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& action) override {
        if (action == pressAction() && isValid()) chooseRow(*view_, row_);
    }

    bool isValid() const override { return view_ && view_->model() && row_ < rows(*view_); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QVector<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return view_ ? QAccessible::queryAccessibleInterface(view_) : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? index().data(Qt::DisplayRole).toString() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid() || !view_->isVisible()) return {};
        const QRect r = view_->visualRect(index()) & view_->viewport()->rect();
        return r.isEmpty() ? QRect() : QRect(view_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) return s;
        s.selectable = true;
        s.focusable = true;
        s.selected = selected(*view_, row_);
        if (!view_->isVisible()) {
            s.invisible = true;
            s.offscreen = true;
        } else {
            s.offscreen = !view_->viewport()->rect().intersects(view_->visualRect(index()));
            s.focused = view_->hasFocus() && view_->currentIndex().row() == row_;
        }
        if (!(index().flags() & Qt::ItemIsEnabled)) s.disabled = true;
        return s;
    }

    int row() const { return row_; }
    const QListView* view() const { return view_; }

    static int rows(const QListView& view) { return view.model()->rowCount(view.rootIndex()); }

    // Closed, the row of the pop-up's choice; open, the row the person moved to.
    static bool selected(const QListView& view, int row) {
        if (view.isVisible()) return view.selectionModel() && view.selectionModel()->isRowSelected(row, view.rootIndex());
        const QComboBox* popup = popupOf(&view);
        return popup && popup->currentIndex() == row;
    }

private:
    QModelIndex index() const { return view_->model()->index(row_, view_->modelColumn(), view_->rootIndex()); }

    QPointer<QListView> view_;
    int row_;
};

class ChoiceList;
std::map<const QComboBox*, ChoiceList*>& lists() {
    static std::map<const QComboBox*, ChoiceList*> l;
    return l;
}
ChoiceList* listOf(const QComboBox* popup);

// A pop-up's list: its rows are its items, each kept while the rows stay
// as they are (a new fill gives new items, the old ones gone).
class ChoiceList : public QAccessibleWidget {
public:
    ChoiceList(QListView* view, const QComboBox* popup) : QAccessibleWidget(view, QAccessible::List), popup_(popup), key_(popup) {
        told_ = popup->currentIndex();
        lists()[popup] = this;
    }
    ~ChoiceList() override {
        dropItems();
        if (auto at = lists().find(key_); at != lists().end() && at->second == this) lists().erase(at);
    }

    int childCount() const override { return view()->model() ? ChoiceItem::rows(*view()) : 0; }
    QAccessibleInterface* child(int row) const override {
        watchModel();
        if (row < 0 || row >= childCount()) return nullptr;
        if (items_.size() < std::size_t(childCount())) items_.resize(std::size_t(childCount()), 0);
        QAccessible::Id& id = items_[std::size_t(row)];
        if (QAccessibleInterface* made = id ? QAccessible::accessibleInterface(id) : nullptr) return made;
        auto* item = new ChoiceItem(view(), row);
        id = QAccessible::registerAccessibleInterface(item);
        return item;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* item = dynamic_cast<const ChoiceItem*>(child);
        return item && item->view() == view() ? item->row() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QModelIndex at = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
        return at.isValid() ? child(at.row()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return view()->hasFocus() ? child(view()->currentIndex().row()) : nullptr;
    }

    // The pop-up's interface: the list is its child.
    QAccessibleInterface* parent() const override {
        return popup_ ? QAccessible::queryAccessibleInterface(const_cast<QComboBox*>(popup_.data())) : nullptr;
    }

    // The choice changed: the row that showed it and the one that shows it
    // now (the open list tells the rows the person moves through itself).
    // False when the change is the row the person took in the list just
    // closed, which was told as the person moved to it.
    bool choiceChanged() {
        const int now = popup_ ? popup_->currentIndex() : -1;
        const bool taken = now >= 0 && now == std::exchange(taken_, -1);
        if (view()->isVisible() || now == told_) return !taken;
        tellSelected(std::exchange(told_, now));
        tellSelected(now);
        return !taken;
    }

    // The list opens or closes: its rows are new items, so that what a
    // client read of them closed (none showing, the choice selected) is not
    // taken for what they are open, nor the other way round. Closing, it
    // notes the row it closed on, until its choice comes.
    void shownOrHidden(bool shown) {
        dropItems();
        told_ = popup_ ? popup_->currentIndex() : -1;
        taken_ = -1;
        const QItemSelectionModel* marks = view()->selectionModel();
        if (shown || !marks || !marks->currentIndex().isValid() || !marks->isSelected(marks->currentIndex())) return;
        taken_ = marks->currentIndex().row();
        QTimer::singleShot(0, view(), [self = QPointer<QListView>(view())] {
            if (ChoiceList* list = self ? listOf(popupOf(self)) : nullptr) list->taken_ = -1;
        });
    }

private:
    QListView* view() const { return static_cast<QListView*>(widget()); }

    void tellSelected(int row) const {
        if (row < 0 || row >= childCount()) return;
        QAccessibleEvent event(view(), ChoiceItem::selected(*view(), row) ? QAccessible::SelectionAdd
                                                                           : QAccessible::SelectionRemove);
        event.setChild(row);
        QAccessible::updateAccessibility(&event);
    }

    // A fill, a removal or a new text gives new items; a client finds the
    // old ones gone.
    void watchModel() const {
        QAbstractItemModel* model = view()->model();
        if (model == model_) return;
        dropItems();
        model_ = model;
        if (!model) return;
        const QAccessible::Id self = QAccessible::uniqueId(const_cast<ChoiceList*>(this));
        const auto renew = [self] {
            if (auto* list = dynamic_cast<ChoiceList*>(QAccessible::accessibleInterface(self))) list->dropItems();
        };
        QObject::connect(model, &QAbstractItemModel::modelReset, view(), renew);
        QObject::connect(model, &QAbstractItemModel::layoutChanged, view(), renew);
        QObject::connect(model, &QAbstractItemModel::rowsInserted, view(), renew);
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, view(), renew);
        QObject::connect(model, &QAbstractItemModel::rowsMoved, view(), renew);
        QObject::connect(model, &QAbstractItemModel::dataChanged, view(), renew);
    }

    void dropItems() const {
        for (QAccessible::Id id : std::exchange(items_, {}))
            if (id && QAccessible::accessibleInterface(id)) QAccessible::deleteAccessibleInterface(id);
    }

    QPointer<const QComboBox> popup_;
    // The pop-up as the key of lists(), never read through: the list goes
    // while the pop-up is being destroyed, no pop-up any more.
    const QComboBox* key_;
    mutable std::vector<QAccessible::Id> items_;
    mutable QPointer<QAbstractItemModel> model_;
    int told_ = -1;   // the row last told selected while the list was closed
    int taken_ = -1;  // the row the list closed on, until its choice comes
};

ChoiceList* listOf(const QComboBox* popup) {
    const auto at = lists().find(popup);
    return at == lists().end() ? nullptr : at->second;
}

}  // namespace

QAccessibleInterface* popupInterface(QObject* object) {
    return AccessibleInterfaces::makeFor<QComboBox, ComboInterface>(object);
}

QAccessibleInterface* popupListInterface(QObject* object) {
    if (auto* view = qobject_cast<QListView*>(object))
        if (const QComboBox* popup = popupOf(view)) return new ChoiceList(view, popup);
    return nullptr;
}

std::optional<std::vector<QAccessibleInterface*>> selectionOf(QAccessibleInterface& object) {
    std::vector<QAccessibleInterface*> items;
    if (auto* combo = qobject_cast<QComboBox*>(object.object()); combo && object.role() == QAccessible::ComboBox) {
        if (QAccessibleInterface* list = QAccessible::queryAccessibleInterface(combo->view()))
            if (QAccessibleInterface* item = list->child(combo->currentIndex())) items.push_back(item);
        return items;
    }
    if (auto* list = dynamic_cast<ChoiceList*>(&object)) {
        const auto* view = static_cast<const QListView*>(list->object());
        for (int row = 0; row < list->childCount(); ++row)
            if (ChoiceItem::selected(*view, row)) items.push_back(list->child(row));
        return items;
    }
    return std::nullopt;
}

bool follow(QAccessibleEvent* event) {
    auto* w = qobject_cast<QWidget*>(event->object());
    if (!w) return true;
    const QAccessible::Event type = event->type();
    if (type == QAccessible::ValueChanged)
        if (ChoiceList* list = listOf(qobject_cast<QComboBox*>(w))) return list->choiceChanged();
    if ((type == QAccessible::ObjectShow || type == QAccessible::ObjectHide) && event->child() < 0 &&
        w->inherits("QComboBoxListView"))
        if (ChoiceList* list = listOf(popupOf(w))) list->shownOrHidden(type == QAccessible::ObjectShow);
    return true;
}

}  // namespace AccessibleChoices

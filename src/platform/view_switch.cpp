#include "platform/view_switch.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QAbstractItemModel>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QListView>
#include <QModelIndex>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyleOptionViewItem>
#include <QTimer>
#include <QTreeView>

namespace Messages {
namespace {

// The options the List View measures its rows with, which the toolkit
// keeps to its views.
struct ListOptions : QListView {
    static QStyleOptionViewItem of(const QListView& view) {
        QStyleOptionViewItem option;
        (view.*&ListOptions::initViewItemOption)(&option);
        return option;
    }
};

class ViewSwitch : public QObject {
public:
    ViewSwitch(QFileDialog& dialog, QAbstractButton* toList, QAbstractButton* toDetail, QListView* list,
               QTreeView* tree, QStackedWidget* pages)
        : QObject(&dialog),
          dialog_(dialog),
          toList_(toList),
          toDetail_(toDetail),
          list_(list),
          tree_(tree),
          pages_(pages) {
        steps_.setSingleShot(true);
        steps_.setInterval(0);
        connect(&steps_, &QTimer::timeout, this, &ViewSwitch::step);
        // The model sorts the folder once rows are put in it, anywhere among
        // those measured; a folder gone to holds rows the List View never
        // showed.
        auto* model = qobject_cast<QFileSystemModel*>(list->model());
        connect(model, &QAbstractItemModel::layoutChanged, this, &ViewSwitch::changed);
        connect(model, &QFileSystemModel::rootPathChanged, this, &ViewSwitch::changed);
        // The toolkit keeps the view the dialog shows as it ends for its next
        // dialog: a dialog ended while the names are measured ends in the
        // List View the person chose, hidden, so that nothing is laid out.
        connect(&dialog, &QDialog::finished, this, &ViewSwitch::ended);
    }

    void toList() {
        toList_->setDown(true);
        toDetail_->setDown(false);
        if (shows(list_) || steps_.isActive()) return;
        if (measured_) return show(list_, tree_);
        next_ = 0;
        step();
    }

    void toDetail() {
        steps_.stop();
        toList_->setDown(false);
        toDetail_->setDown(true);
        if (!shows(tree_)) show(tree_, list_);
    }

private:
    void ended() {
        if (steps_.isActive()) show(list_, tree_);
    }

    // Whether the dialog shows the view, or would where it is hidden itself.
    bool shows(const QWidget* view) const { return view->isVisibleTo(&dialog_); }

    // The folder the List View shows may hold names it has not measured.
    void changed() {
        measured_ = false;
        next_ = 0;
    }

    // Measures the next step of names (the view keeps each one's size), and
    // once the last is measured shows the List View.
    void step() {
        if (shows(list_)) return;
        const QModelIndex root = list_->rootIndex();
        QAbstractItemModel* model = list_->model();
        const int rows = model->rowCount(root);
        const QStyleOptionViewItem option = ListOptions::of(*list_);
        if (next_ == 0) area_ = 0;
        for (int n = 0; next_ < rows && n < kNamesMeasuredAStep; ++next_, ++n) {
            const QModelIndex row = model->index(next_, list_->modelColumn(), root);
            if (QAbstractItemDelegate* delegate = list_->itemDelegateForIndex(row)) {
                const QSize size = delegate->sizeHint(option, row);
                area_ += qint64(qMax(size.width(), 0)) * qMax(size.height(), 0);
            }
        }
        if (next_ < rows) return steps_.start();
        measured_ = true;
        show(list_, tree_);
    }

    // As the toolkit's switch, but the view shown lays itself out only
    // where its layout is due.
    void show(QAbstractItemView* shown, QAbstractItemView* hidden) {
        // The List View flows its names top to bottom, a column after
        // another, and lays out what is due as it shows: laid out before
        // its scroll bar came, it laid the whole folder out again once the
        // bar had taken its height. Where the folder surely needs the bar,
        // the view shows with it, and keeps it as its own policy comes back.
        const bool bar = shown == list_ && needsBar();
        const Qt::ScrollBarPolicy policy = list_->horizontalScrollBarPolicy();
        if (bar) list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        hidden->hide();
        shown->show();
        pages_->setCurrentWidget(shown->parentWidget());
        if (bar) list_->setHorizontalScrollBarPolicy(policy);
    }

    // Whether the names measured take more room than the whole Detail View
    // has, which the List View's columns then surely overrun. A wrong guess
    // costs a layout more and changes no look: the view's own policy put
    // back hides a bar the folder does not need.
    bool needsBar() const { return area_ > qint64(tree_->width()) * tree_->height(); }

    QFileDialog& dialog_;
    QAbstractButton* toList_;
    QAbstractButton* toDetail_;
    QListView* list_;
    QTreeView* tree_;
    QStackedWidget* pages_;
    QTimer steps_;
    int next_ = 0;           // the next row to measure
    qint64 area_ = 0;        // the room the names measured take
    bool measured_ = false;  // every name of the folder shown measured
};

}  // namespace

bool switchViewsAsMeasured(QFileDialog& dialog) {
    auto* toList = dialog.findChild<QAbstractButton*>(QStringLiteral("listModeButton"));
    auto* toDetail = dialog.findChild<QAbstractButton*>(QStringLiteral("detailModeButton"));
    auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
    auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* pages = dialog.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    if (!toList || !toDetail || !list || !tree || !pages || !qobject_cast<QFileSystemModel*>(list->model()) ||
        tree->model() != list->model())
        return false;
    if (pages->indexOf(list->parentWidget()) < 0 || pages->indexOf(tree->parentWidget()) < 0) return false;
    if (!QObject::disconnect(toList, SIGNAL(clicked()), &dialog, SLOT(_q_showListView()))) return false;
    if (!QObject::disconnect(toDetail, SIGNAL(clicked()), &dialog, SLOT(_q_showDetailsView()))) {
        QObject::connect(toList, SIGNAL(clicked()), &dialog, SLOT(_q_showListView()));
        return false;
    }
    auto* views = new ViewSwitch(dialog, toList, toDetail, list, tree, pages);
    QObject::connect(toList, &QAbstractButton::clicked, views, &ViewSwitch::toList);
    QObject::connect(toDetail, &QAbstractButton::clicked, views, &ViewSwitch::toDetail);
    return true;
}

}  // namespace Messages

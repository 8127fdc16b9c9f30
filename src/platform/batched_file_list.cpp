#include "platform/batched_file_list.h"

#include <QEvent>
#include <QListView>

namespace Messages {
namespace {

class RestBeforeKeys : public QObject {
public:
    explicit RestBeforeKeys(QListView* list) : QObject(list), list_(list) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == list_ && event->type() == QEvent::KeyPress && !laidOut()) {
            list_->setLayoutMode(QListView::SinglePass);
            list_->doItemsLayout();
            list_->setLayoutMode(QListView::Batched);
        }
        return false;
    }

private:
    bool laidOut() const {
        const QAbstractItemModel* model = list_->model();
        const int rows = model ? model->rowCount(list_->rootIndex()) : 0;
        return rows == 0 || list_->visualRect(model->index(rows - 1, list_->modelColumn(), list_->rootIndex())).isValid();
    }

    QListView* list_;
};

}  // namespace

void layOutInBatches(QListView* list) {
    if (!list) return;
    list->setLayoutMode(QListView::Batched);
    list->installEventFilter(new RestBeforeKeys(list));
}

}  // namespace Messages

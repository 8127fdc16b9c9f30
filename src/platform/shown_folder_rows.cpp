#include "platform/shown_folder_rows.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QByteArray>
#include <QItemSelectionModel>
#include <QList>
#include <QMetaMethod>
#include <QModelIndex>
#include <QPointer>
#include <memory>
#include <vector>

namespace Messages {
namespace {

// The connections from the model to a view that a row's change sets going,
// in the order the view made them. The selection's answer to rows going
// comes after the view's, as the view made it, so that the view still
// picks the row that follows one taken away.
struct Link {
    const char* signal;
    const char* slot;
    bool toSelection;
};
const Link kLinks[] = {
    {SIGNAL(rowsInserted(QModelIndex, int, int)), SLOT(rowsInserted(QModelIndex, int, int)), false},
    {SIGNAL(rowsInserted(QModelIndex, int, int)), SLOT(_q_rowsInserted(QModelIndex, int, int)), false},
    {SIGNAL(rowsAboutToBeRemoved(QModelIndex, int, int)), SLOT(rowsAboutToBeRemoved(QModelIndex, int, int)), false},
    {SIGNAL(rowsAboutToBeRemoved(QModelIndex, int, int)), SLOT(_q_rowsAboutToBeRemoved(QModelIndex, int, int)), true},
    {SIGNAL(rowsRemoved(QModelIndex, int, int)), SLOT(rowsRemoved(QModelIndex, int, int)), false},
    {SIGNAL(rowsRemoved(QModelIndex, int, int)), SLOT(_q_rowsRemoved(QModelIndex, int, int)), false},
    {SIGNAL(dataChanged(QModelIndex, QModelIndex, QList<int>)), SLOT(dataChanged(QModelIndex, QModelIndex, QList<int>)),
     false},
};

// Whether rows first..last of `parent` are, or hold, the folder `shown`.
bool holds(const QModelIndex& parent, int first, int last, QModelIndex shown) {
    for (; shown.isValid(); shown = shown.parent())
        if (shown.parent() == parent) return shown.row() >= first && shown.row() <= last;
    return false;
}

// Calls a slot of the view or its selection by its signature.
void call(QObject* to, const char* slot, QGenericArgument a, QGenericArgument b, QGenericArgument c) {
    const QMetaObject* meta = to->metaObject();
    const int at = meta->indexOfMethod(QMetaObject::normalizedSignature(slot + 1));  // past the SLOT() code
    if (at >= 0) meta->method(at).invoke(to, Qt::DirectConnection, a, b, c);
}

}  // namespace

bool hearOnlyTheFolderShown(QAbstractItemView* view) {
    QAbstractItemModel* model = view ? view->model() : nullptr;
    QItemSelectionModel* selection = view ? view->selectionModel() : nullptr;
    if (!model || !selection) return false;
    std::vector<const Link*> taken;
    for (const Link& link : kLinks) {
        QObject* to = link.toSelection ? static_cast<QObject*>(selection) : view;
        if (to->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(link.slot + 1)) >= 0 &&
            QObject::disconnect(model, link.signal, to, link.slot))
            taken.push_back(&link);
    }
    const auto has = [&](const char* slot) {
        for (const Link* link : taken)
            if (qstrcmp(link->slot, slot) == 0) return true;
        return false;
    };
    const bool whole =
        has(SLOT(rowsAboutToBeRemoved(QModelIndex, int, int))) &&
        (has(SLOT(rowsInserted(QModelIndex, int, int))) || has(SLOT(_q_rowsInserted(QModelIndex, int, int))));
    if (!whole) {  // a toolkit whose views hear the model otherwise: as they were
        for (const Link* link : taken)
            QObject::connect(model, link->signal, link->toSelection ? static_cast<QObject*>(selection) : view,
                             link->slot);
        return false;
    }
    // Whether the view hears the removal under way, decided before the rows
    // go, while the folder shown can still be found among them.
    auto heard = std::make_shared<std::vector<bool>>();
    QPointer<QAbstractItemView> v(view);
    for (const Link* link : taken) {
        const char* slot = link->slot;
        const QByteArray signal(link->signal);
        if (link->toSelection) {
            // The selection hears every removal, of any folder, as before.
            QPointer<QItemSelectionModel> s(selection);
            QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, selection,
                             [s, slot](const QModelIndex& parent, int first, int last) {
                                 if (s) call(s, slot, Q_ARG(QModelIndex, parent), Q_ARG(int, first), Q_ARG(int, last));
                             });
        } else if (signal == SIGNAL(rowsInserted(QModelIndex, int, int))) {
            QObject::connect(model, &QAbstractItemModel::rowsInserted, view,
                             [v, slot](const QModelIndex& parent, int first, int last) {
                                 if (v && parent == v->rootIndex())
                                     call(v, slot, Q_ARG(QModelIndex, parent), Q_ARG(int, first), Q_ARG(int, last));
                             });
        } else if (signal == SIGNAL(rowsAboutToBeRemoved(QModelIndex, int, int))) {
            QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, view,
                             [v, slot, heard](const QModelIndex& parent, int first, int last) {
                                 if (!v) return;
                                 const QModelIndex shown = v->rootIndex();
                                 heard->push_back(parent == shown || holds(parent, first, last, shown));
                                 if (heard->back())
                                     call(v, slot, Q_ARG(QModelIndex, parent), Q_ARG(int, first), Q_ARG(int, last));
                             });
        } else if (signal == SIGNAL(rowsRemoved(QModelIndex, int, int))) {
            QObject::connect(model, &QAbstractItemModel::rowsRemoved, view,
                             [v, slot, heard](const QModelIndex& parent, int first, int last) {
                                 if (v && !heard->empty() && heard->back())
                                     call(v, slot, Q_ARG(QModelIndex, parent), Q_ARG(int, first), Q_ARG(int, last));
                             });
        } else {
            QObject::connect(model, &QAbstractItemModel::dataChanged, view,
                             [v, slot](const QModelIndex& from, const QModelIndex& to, const QList<int>& roles) {
                                 if (v && from.parent() == v->rootIndex())
                                     call(v, slot, Q_ARG(QModelIndex, from), Q_ARG(QModelIndex, to),
                                          Q_ARG(QList<int>, roles));
                             });
        }
    }
    // The removal's decision ends with it, after every answer to its end.
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, view, [heard] {
        if (!heard->empty()) heard->pop_back();
    });
    return true;
}

}  // namespace Messages

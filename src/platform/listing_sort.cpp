#include "platform/listing_sort.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QDir>
#include <QFileSystemModel>
#include <QLocale>
#include <QStringList>
#include <QTimer>
#include <QtGui/private/qfilesystemmodel_p.h>
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Messages {
namespace {

using Node = QFileSystemModelPrivate::QFileSystemNode;

struct NameHash {
    size_t operator()(const QString& name) const noexcept { return qHash(name); }
};

// The model's persistent indexes (the views' current and selected rows),
// which a new order carries along as the model's own sort does.
struct PersistentRows : QFileSystemModel {
    static QModelIndexList of(const QFileSystemModel& model) { return (model.*&PersistentRows::persistentIndexList)(); }
    static void move(QFileSystemModel& model, const QModelIndexList& from, const QModelIndexList& to) {
        (model.*&PersistentRows::changePersistentIndexList)(from, to);
    }
};

class KeptKeySort : public QObject {
public:
    explicit KeptKeySort(QFileSystemModel& model)
        : QObject(&model), model_(model), d_(static_cast<QFileSystemModelPrivate*>(QObjectPrivate::get(&model))) {}

    // What the model's delayed sort does, for the folder the model shows.
    void sort() {
        Node* folder = d_->node(model_.index(model_.rootPath()));
        if (d_->sortColumn != 0 || !d_->forceSort || !d_->disableRecursiveSort || !folder) {
            model_.sort(d_->sortColumn,
                        d_->sortOrder);  // the model's own (nothing, where no sort is due)
            return;
        }
        if (asSorted(*folder)) {  // the rows put in were another folder's
            d_->forceSort = false;
            return;
        }
        emit model_.layoutAboutToBeChanged();
        const QModelIndexList before = PersistentRows::of(model_);
        std::vector<std::pair<const Node*, int>> carried;
        carried.reserve(size_t(before.size()));
        for (const QModelIndex& index : before) carried.emplace_back(d_->node(index), index.column());
        order(*folder);
        d_->forceSort = false;
        QModelIndexList after;
        after.reserve(before.size());
        for (const auto& [node, column] : carried) {
            const QModelIndex index = d_->index(node);
            after.append(index.sibling(index.row(), column));
        }
        PersistentRows::move(model_, before, after);
        emit model_.layoutChanged();
    }

private:
    struct Row {
        bool folder;
        const QCollatorSortKey* key;
        QString name;  // the node's own (the same text, shared)
    };

    // Folders first (as the toolkit has it, but on macOS), then by name.
    static bool ahead(const Row& a, const Row& b) {
#ifndef Q_OS_MACOS
        if (a.folder != b.folder) return a.folder;
#endif
        return a.key->compare(*b.key) < 0;
    }

    // In the C locale the collator compares names letter case aside but its
    // keys keep the case: there the key is that of the name case-folded.
    const QCollatorSortKey& keyOf(const QString& name) {
        auto at = keys_.find(name);
        if (at == keys_.end())
            at = keys_.emplace(name, collator_->sortKey(plainLocale_ ? name.toCaseFolded() : name)).first;
        return at->second;
    }

    // What decides which of the folder's rows show: where it is as at the
    // last sort, so are the rows that showed then.
    struct Filters {
        QDir::Filters filters;
        QStringList names;
        bool nameFilterDisables;
        qsizetype bypassing;
        bool operator==(const Filters&) const = default;
    };
    // (The rows shown past the filters are counted in the folder alone: the
    // model lets past each folder it looks up on the way to another.)
    Filters filters(const Node& folder) const {
        qsizetype bypassing = 0;
        for (auto at = d_->bypassFilters.cbegin(); at != d_->bypassFilters.cend(); ++at)
            bypassing += at.key()->parent == &folder;
        return {d_->filters, d_->nameFilters, d_->nameFilterDisables, bypassing};
    }

    // The folder's rows that its filters take, in order. Where the rows it
    // shows up to its first new one are those of the last sort, in that
    // order (the same names, one for one), under the same filters, only the
    // new ones are judged, sorted and merged in; else every row of the
    // folder is judged and sorted, as the model's own sort does.
    void order(Node& folder) {
        const QString locale = QLocale().name();
        if (!collator_ || locale != locale_ || keyed_ != &folder) {
            // The toolkit's comparison of names: by the locale, numbers by value,
            // letter case aside.
            collator_ = std::make_unique<QCollator>();
            plainLocale_ = collator_->locale().language() == QLocale::C;
            collator_->setNumericMode(true);
            collator_->setCaseSensitivity(Qt::CaseInsensitive);
            keys_.clear();
            sorted_.clear();
            locale_ = locale;
            keyed_ = &folder;
        }
        const qsizetype shown = folder.visibleChildren.size();
        const qsizetype sortedUpTo =
            folder.dirtyChildrenIndex < 0 ? shown : std::min(shown, qsizetype(folder.dirtyChildrenIndex));
        const Filters now = filters(folder);
        bool kept = now == filters_ && sortedUpTo == qsizetype(sorted_.size());
        for (qsizetype i = 0; kept && i < sortedUpTo; ++i)
            kept = folder.visibleChildren.at(i).constData() == sorted_[size_t(i)].name.constData();
        std::vector<Row> rows;
        size_t run = 0;  // the rows of the last sort, in order
        if (kept) {
            rows = std::move(sorted_);
            run = rows.size();
            for (qsizetype i = sortedUpTo; i < shown; ++i) {
                Node* node = folder.children.value(folder.visibleChildren.at(i));
                if (!node || !node->isVisible) continue;
                node->isVisible = d_->filtersAcceptsNode(node);
                if (node->isVisible) rows.push_back(rowOf(node));
            }
        } else {
            rows.reserve(size_t(folder.children.size()));
            for (auto at = folder.children.cbegin(); at != folder.children.cend(); ++at) {
                Node* node = at.value();
                node->isVisible = d_->filtersAcceptsNode(node);
                if (node->isVisible) rows.push_back(rowOf(node));
            }
        }
        const auto added = rows.begin() + std::ptrdiff_t(run);
        std::sort(added, rows.end(), ahead);
        std::inplace_merge(rows.begin(), added, rows.end(), ahead);
        folder.visibleChildren.clear();
        folder.visibleChildren.reserve(qsizetype(rows.size()));
        for (const Row& row : rows) folder.visibleChildren.append(row.name);
        folder.dirtyChildrenIndex = -1;
        sorted_ = std::move(rows);
        filters_ = now;
    }

    // Whether the folder is in order as it is: no row put in since the last
    // sort (this one's or the model's own, which the views' headers call),
    // under the filters and in the locale of the last. The sort the model
    // made due was then for rows put in another folder, which the model's
    // own sort leaves as they came, sorting the folder shown anew (and the
    // views laying all its rows out again).
    bool asSorted(const Node& folder) const {
        return collator_ && QLocale().name() == locale_ && folder.dirtyChildrenIndex < 0 &&
               filters(folder) == filters_;
    }

    Row rowOf(Node* node) { return {node->isDir(), &keyOf(node->fileName), node->fileName}; }

    QFileSystemModel& model_;
    QFileSystemModelPrivate* d_;
    std::unique_ptr<QCollator> collator_;
    QString locale_;               // the locale the kept keys are made in
    bool plainLocale_ = false;     // the C locale
    const Node* keyed_ = nullptr;  // the folder whose names have kept keys
    std::vector<Row> sorted_;      // its rows as the last sort left them
    Filters filters_{};            // and what decided them
    std::unordered_map<QString, QCollatorSortKey, NameHash> keys_;
};

constexpr char kName[] = "keptKeySort";

}  // namespace

void sortDueNow(QFileSystemModel& model) {
    auto* d = static_cast<QFileSystemModelPrivate*>(QObjectPrivate::get(&model));
    if (!d->delayedSortTimer.isActive()) return;
    d->delayedSortTimer.stop();
    if (auto* sort =
            dynamic_cast<KeptKeySort*>(model.findChild<QObject*>(QLatin1String(kName), Qt::FindDirectChildrenOnly)))
        sort->sort();
    else
        d->_q_performDelayedSort();
}

bool sortByKeptKeys(QFileSystemModel& model) {
    auto* d = static_cast<QFileSystemModelPrivate*>(QObjectPrivate::get(&model));
    if (!QObject::disconnect(&d->delayedSortTimer, SIGNAL(timeout()), &model, SLOT(_q_performDelayedSort())))
        return false;
    auto* sort = new KeptKeySort(model);
    sort->setObjectName(QLatin1String(kName));
    QObject::connect(&d->delayedSortTimer, &QTimer::timeout, sort, &KeptKeySort::sort, Qt::QueuedConnection);
    return true;
}

}  // namespace Messages

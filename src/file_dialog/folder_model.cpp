#include "file_dialog/folder_model.h"

#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <algorithm>
#include <utility>

#include "platform/file_name_kinds.h"

namespace FileDialog {

FolderModel::FolderModel(QObject* parent)
    : QAbstractTableModel(parent), index_([this](std::shared_ptr<const Listing> l) { take(std::move(l)); }) {}

FolderModel::~FolderModel() = default;

void FolderModel::setFolder(const QString& folder) {
    folder_ = QDir::cleanPath(folder);
    beginResetModel();
    auto empty = std::make_shared<Listing>();
    empty->folder = folder_;
    empty->column = column_;
    empty->filter = filter_;
    empty->generation = index_.list(folder_, column_, filter_);
    listing_ = std::move(empty);
    endResetModel();
}

void FolderModel::setFilter(const EntryFilter& filter) {
    if (filter == filter_) return;
    filter_ = filter;
    index_.show(column_, filter_);
}

quint32 FolderModel::idAt(const Listing& listing, int row) const {
    const Order& shown = *listing.shown;
    return order_ == Qt::AscendingOrder ? shown[size_t(row)] : shown[shown.size() - 1 - size_t(row)];
}

int FolderModel::rowOfId(const Listing& listing, quint32 id) const {
    const qint32 place = listing.placeOf(id);
    if (place < 0) return -1;
    return order_ == Qt::AscendingOrder ? place : int(listing.shown->size()) - 1 - place;
}

// The row an entry no longer shown would stand at among the rows shown, by
// the listing's column and the model's order, found by halves: the row
// after it, or the last row where it would come after every row (-1 where
// no row is shown).
int FolderModel::rowWhere(const Listing& listing, const FolderEntry& entry, quint32 id) const {
    const Order& shown = *listing.shown;
    const int column = int(listing.column);
    const auto after = std::partition_point(shown.begin(), shown.end(), [&](quint32 other) {
        return ahead(column, listing.entries.at(other), other, entry, id, *listing.kinds);
    });
    const int place = int(after - shown.begin()), rows = int(shown.size());
    return std::min(order_ == Qt::AscendingOrder ? place : rows - place, rows - 1);
}

int FolderModel::rowAfterGone(int row) const {
    for (const auto& [from, to] : gone_)
        if (from == row) return to;
    return -1;
}

void FolderModel::reorder(const std::function<void()>& change) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const std::shared_ptr<const Listing> before = listing_;
    const QModelIndexList from = persistentIndexList();
    std::vector<quint32> ids;
    ids.reserve(size_t(from.size()));
    for (const QModelIndex& index : from) ids.push_back(idAt(*before, index.row()));
    change();
    gone_.clear();
    QModelIndexList to;
    to.reserve(from.size());
    for (qsizetype i = 0; i < from.size(); ++i) {
        const quint32 id = ids[size_t(i)];
        const int row = rowOfId(*listing_, id);
        to.append(row < 0 ? QModelIndex() : index(row, from.at(i).column()));
        if (row >= 0 || rowAfterGone(from.at(i).row()) >= 0) continue;
        if (const int next = rowWhere(*listing_, before->entries.at(id), id); next >= 0)
            gone_.emplace_back(from.at(i).row(), next);
    }
    work_.rowsCarried += quint64(from.size());
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void FolderModel::take(std::shared_ptr<const Listing> listing) {
    ++work_.listings;
    reorder([&] { listing_ = std::move(listing); });
    emit listed();
}

void FolderModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= kColumns) return;
    if (order != order_) reorder([&] { order_ = order; });
    if (Column(column) != column_) {
        column_ = Column(column);
        index_.show(column_, filter_);
    }
}

const FolderEntry* FolderModel::entryAt(int row) const {
    if (row < 0 || row >= rowCount()) return nullptr;
    return &listing_->entries.at(idAt(*listing_, row));
}

QString FolderModel::pathAt(int row) const {
    const FolderEntry* entry = entryAt(row);
    if (!entry) return {};
    return folder_ == QLatin1String("/") ? folder_ + entry->name : folder_ + QLatin1Char('/') + entry->name;
}

int FolderModel::rowOfName(const QString& name) const {
    const Order& names = *listing_->byCodePoint;
    const auto at = std::lower_bound(names.begin(), names.end(), name, [&](quint32 id, const QString& n) {
        return listing_->entries.at(id).name < n;
    });
    for (auto it = at; it != names.end() && listing_->entries.at(*it).name == name; ++it)
        if (const int row = rowOfId(*listing_, *it); row >= 0) return row;
    return -1;
}

QStringList FolderModel::completions(const QString& start, int most) const {
    QStringList found;
    const Order& names = *listing_->byCodePoint;
    auto it = std::lower_bound(names.begin(), names.end(), start, [&](quint32 id, const QString& s) {
        return listing_->entries.at(id).name < s;
    });
    for (; it != names.end() && found.size() < most; ++it) {
        const FolderEntry& entry = listing_->entries.at(*it);
        if (!entry.name.startsWith(start)) break;
        if (listing_->placeOf(*it) >= 0) found.append(entry.name);
    }
    return found;
}

int FolderModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(listing_->shown->size());
}

int FolderModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant FolderModel::data(const QModelIndex& index, int role) const {
    const FolderEntry* entry = index.isValid() ? entryAt(index.row()) : nullptr;
    if (!entry) return {};
    const Column column = Column(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (column) {
        case Column::Name:
            return entry->name;
        case Column::Size:
            return entry->isFolder() ? QString() : QLocale::system().formattedDataSize(entry->size);
        case Column::Type:
            return listing_->kinds->texts[entry->type];
        case Column::Modified:
            return QLocale::system().toString(QDateTime::fromMSecsSinceEpoch(entry->modified), QLocale::ShortFormat);
        }
        return {};
    case Qt::DecorationRole:
        if (column != Column::Name) return {};
        // From the listing's facts alone: a row drawn never asks the file
        // system, so that a share that stops answering holds only its listing.
        return Messages::FileNameKinds::shared().iconOfName(entry->name, entry->isFolder());
    case Qt::TextAlignmentRole:
        if (column == Column::Size) return QVariant(Qt::AlignTrailing | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant FolderModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    switch (Column(section)) {
    case Column::Name:
        return QStringLiteral("Name");
    case Column::Size:
        return QStringLiteral("Size");
    case Column::Type:
        return QStringLiteral("Type");
    case Column::Modified:
        return QStringLiteral("Date Modified");
    }
    return {};
}

}  // namespace FileDialog

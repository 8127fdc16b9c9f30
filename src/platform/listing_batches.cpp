#include "platform/listing_batches.h"

#include "platform/listing_sort.h"

#include <QFileInfo>
#include <QFileSystemModel>
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QtGui/private/qfileinfogatherer_p.h>
#include <QtGui/private/qfilesystemmodel_p.h>
#include <utility>

namespace Messages {
namespace {

using Files = QList<QPair<QString, QFileInfo>>;

// The most rows put in at one event (the model makes each one's kind and
// its sort its key): a step of the folder larger than that goes in over
// several events, the folder's rows shown and sorted between them.
constexpr qsizetype kMostAtOnce = 50000;

class DoublingBatches : public QObject {
public:
    explicit DoublingBatches(QFileSystemModel& model)
        : QObject(&model), model_(model), d_(static_cast<QFileSystemModelPrivate*>(QObjectPrivate::get(&model))) {}

    // A batch of the listing of `folder` (or of files in it that changed).
    void arrived(const QString& folder, const Files& files) {
        takeTheModels();
        Files& held = held_[folder];
        held += files;
        if (going_.contains(folder)) return;
        const QFileSystemModelPrivate::QFileSystemNode* node = d_->node(folder, false);
        if (!node || held.size() >= node->children.size()) putIn(folder);
    }

    // The names the listing of `folder` found: the rows of names it no longer
    // holds go, as in the model, whose way of finding them sorts the whole
    // list of names (0.3-0.7 s at 300,000 files) where a set of them will do.
    void found(const QString& folder, const QStringList& names) {
        takeTheModels();
        QFileSystemModelPrivate::QFileSystemNode* node = d_->node(folder, false);
        if (!node || node->children.isEmpty()) return;
        const QSet<QString> present(names.cbegin(), names.cend());
        QStringList gone;
        for (auto at = node->children.cbegin(); at != node->children.cend(); ++at)
            if (!present.contains(at.value()->fileName)) gone.append(at.value()->fileName);
        for (const QString& name : std::as_const(gone)) d_->removeNode(node, name);
    }

    // The listing of `folder` has ended: the model says so once its last
    // rows are in.
    void listed(const QString& folder) {
        takeTheModels();
        ended_.insert(folder);
        if (!going_.contains(folder)) putIn(folder);
    }

private:
    // The model's own connections to the gatherer go once the first of its
    // signals comes here: its thread sends one at a time, so that every one
    // sent before has reached the model by them (the same rows twice, the
    // second time a change of nothing), and none is lost between the two.
    void takeTheModels() {
        if (std::exchange(taken_, true)) return;
        QFileInfoGatherer* gatherer = &d_->fileInfoGatherer;
        QObject::disconnect(gatherer, SIGNAL(updates(QString, QList<QPair<QString, QFileInfo>>)), &model_,
                            SLOT(_q_fileSystemChanged(QString, QList<QPair<QString, QFileInfo>>)));
        QObject::disconnect(gatherer, SIGNAL(directoryLoaded(QString)), &model_, SIGNAL(directoryLoaded(QString)));
        QObject::disconnect(gatherer, SIGNAL(newListOfFiles(QString, QStringList)), &model_,
                            SLOT(_q_directoryChanged(QString, QStringList)));
    }

    // A folder gone to again is listed anew, every file of it: the rows the
    // model holds already, as they were, go no further, as the model would
    // make each one's kind to find nothing changed (six passes of 0.7 s at
    // 300,000 files). As in the model, a row is as it was where its file's
    // path, kind, permissions and time of change are (its kind by its name
    // as before).
    // Only a folder listed whole before is looked through (the look-up of
    // each name folds its case: on a first listing, 0.1 s at 100,000 files).
    void leaveOutUnchanged(const QString& folder, Files& step) const {
        if (!listedBefore_.contains(folder)) return;
        const QFileSystemModelPrivate::QFileSystemNode* node = d_->node(folder, false);
        if (!node || node->children.isEmpty()) return;
        step.removeIf([node](const QPair<QString, QFileInfo>& file) {
            const QFileSystemModelPrivate::QFileSystemNode* had = node->children.value(file.first);
            if (!had || !had->info) return false;
            const QExtendedInformation& was = *had->info;
            const QExtendedInformation now(file.second);
            return was.fileInfo() == file.second && was.type() == now.type() &&
                   was.permissions() == now.permissions() && was.lastModified() == now.lastModified();
        });
    }

    void putIn(const QString& folder) {
        const auto at = held_.find(folder);
        if (at != held_.end()) {
            Files step = std::move(at.value());
            held_.erase(at);
            if (step.size() > kMostAtOnce) {
                held_.insert(folder, step.mid(kMostAtOnce));
                step.resize(kMostAtOnce);
            }
            leaveOutUnchanged(folder, step);
            if (!step.isEmpty()) {
                d_->_q_fileSystemChanged(folder, step);
                sortDueNow(model_);
            }
        }
        if (held_.contains(folder)) {
            going_.insert(folder);
            QTimer::singleShot(0, this, [this, folder] {
                going_.remove(folder);
                putIn(folder);
            });
        } else if (ended_.remove(folder)) {
            listedBefore_.insert(folder);
            emit model_.directoryLoaded(folder);
        }
    }

    QFileSystemModel& model_;
    QFileSystemModelPrivate* d_;
    QHash<QString, Files> held_;  // the rows of each folder not in yet
    QSet<QString> going_;         // the folders whose step goes on at the next event
    QSet<QString> ended_;         // the folders listed, whose model has not said so yet
    QSet<QString> listedBefore_;  // the folders whose listing has ended once
    bool taken_ = false;          // the model's own connections gone
};

}  // namespace

bool putListingsInByDoubling(QFileSystemModel& model) {
    auto* d = static_cast<QFileSystemModelPrivate*>(QObjectPrivate::get(&model));
    QFileInfoGatherer* gatherer = &d->fileInfoGatherer;
    const QMetaObject* own = model.metaObject();
    if (own->indexOfMethod("_q_fileSystemChanged(QString,QList<std::pair<QString,QFileInfo>>)") < 0 &&
        own->indexOfMethod("_q_fileSystemChanged(QString,QList<QPair<QString,QFileInfo>>)") < 0)
        return false;
    if (own->indexOfMethod("_q_directoryChanged(QString,QStringList)") < 0 ||
        own->indexOfMethod("directoryLoaded(QString)") < 0)
        return false;
    // The gatherer's thread is already listing the dialog's folder: the
    // model's connections stay until the first signal comes by these
    // (DoublingBatches::takeTheModels), so that nothing it sends in between
    // reaches neither (a batch of the listing, or its end, lost for good).
    auto* batches = new DoublingBatches(model);
    QObject::connect(gatherer, &QFileInfoGatherer::newListOfFiles, batches, &DoublingBatches::found);
    QObject::connect(gatherer, &QFileInfoGatherer::updates, batches, &DoublingBatches::arrived);
    QObject::connect(gatherer, &QFileInfoGatherer::directoryLoaded, batches, &DoublingBatches::listed);
    return true;
}

}  // namespace Messages

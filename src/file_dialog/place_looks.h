// Whether each folder of the side bar's places is there, looked at on a
// thread of its own per folder: a place on a share that no longer answers
// holds only its own look, never the main thread, which shows what it
// last knew of the place until the answer comes. A folder is looked at
// once at a time; asked again while its look is out, it is looked at once
// more when that look comes back. A look still out when its asker goes is
// let go (never waited for) and its answer dropped.
#pragma once
#include <QHash>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

namespace FileDialog {

class PlaceLooks : public QObject {
    Q_OBJECT
public:
    explicit PlaceLooks(QObject* parent = nullptr);
    ~PlaceLooks() override;

    // The folder looked at anew.
    void look(const QString& folder);
    // What the last answer said of the folder: 1 gone (no folder there),
    // 0 there, -1 not yet known.
    int goneOf(const QString& folder) const;
    // Whether a look at the folder is out (one asked again included).
    bool looking(const QString& folder) const { return out_.contains(folder); }

signals:
    // The answer for folder came in (answered() with the folder).
    void answered(const QString& folder);

private:
    struct Shared;
    void start(const QString& folder);
    void take(const QString& folder, bool gone);

    std::shared_ptr<Shared> shared_;
    QHash<QString, int> gone_;
    QHash<QString, bool> out_;  // folder: looked at again once its look is back
};

}  // namespace FileDialog

// The name of an entry opened for editing in a file dialog's view (by
// Rename, F2 or a new folder): the kit's text field over the entry's cell,
// its name selected. Return, or the keys or a click going elsewhere, hands
// the name on; Escape gives it up. A name handed on that is refused keeps
// the field open with the name as typed.
#pragma once
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>

#include "app/widgets/text_field.h"

class QAbstractItemView;

namespace FileDialog {

class NameEditor : public QObject {
    Q_OBJECT
public:
    // done: the name typed; true where it was taken (the field closes),
    // false where it was refused (the field stays).
    NameEditor(QAbstractItemView& view, const QRect& cell, const QString& name,
               std::function<bool(const QString& typed)> done);
    ~NameEditor() override;

    TextField* field() const { return field_; }
    // Closes the field, the name given up.
    void cancel();

signals:
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void handOn();

    QAbstractItemView& view_;
    QPointer<TextField> field_;
    QString name_;
    std::function<bool(const QString&)> done_;
    bool handing_ = false;  // a refusal's box is up: the field's focus going there hands nothing on
};

}  // namespace FileDialog

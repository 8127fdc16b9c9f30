// The work a long paste does in a box, counted while it lives, in place of
// its time (which a busy machine moves; bench/ measures that):
// - shownLayouts: changes of the text while the box shows it. A line edit
//   lays its whole shown text out again at each, so a paste typed key by key
//   must not show its keys one by one.
// - repeatedRefusals (a TextField): keys passed to the box again while it
//   still stood as a pass of the same key had left it, whose check (which
//   may recompute the window) refuses them again.
#pragma once
#include <QLineEdit>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <tuple>

#include "app/widgets/text_field.h"

namespace TestSupport {

class PasteWork {
public:
    explicit PasteWork(QLineEdit& box) : box_(box) {
        connection_ = QObject::connect(&box, &QLineEdit::textChanged, [this] {
            if (box_.echoMode() != QLineEdit::NoEcho) ++shownLayouts_;
        });
        if (auto* field = qobject_cast<TextField*>(&box)) {
            field_ = field;
            keyDown_ = field->KeyDown;
            field->KeyDown = [this](const QString& key) {
                const State now{box_.text(), box_.cursorPosition(), box_.selectionStart(), box_.selectedText()};
                if (now != last_) refusedSince_.clear();
                else if (refusedSince_.contains(key)) ++repeatedRefusals_;
                // Until the box changes, this key is taken as refused.
                refusedSince_.insert(key);
                last_ = now;
                ++keyPasses_;
                return keyDown_ && keyDown_(key);
            };
        }
    }
    ~PasteWork() {
        QObject::disconnect(connection_);
        if (field_) field_->KeyDown = keyDown_;
    }
    PasteWork(const PasteWork&) = delete;
    PasteWork& operator=(const PasteWork&) = delete;

    int shownLayouts() const { return shownLayouts_; }
    int repeatedRefusals() const { return repeatedRefusals_; }
    int keyPasses() const { return keyPasses_; }

private:
    using State = std::tuple<QString, int, int, QString>;
    QLineEdit& box_;
    QMetaObject::Connection connection_;
    TextField* field_ = nullptr;
    std::function<bool(const QString&)> keyDown_;
    State last_{QString(), -1, -1, QString()};
    QSet<QString> refusedSince_;
    int shownLayouts_ = 0, repeatedRefusals_ = 0, keyPasses_ = 0;
};

}  // namespace TestSupport

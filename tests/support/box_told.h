// What a message box tells of a text it may show cut: the text its line
// shows, the whole text its details hold, and the name a screen reader
// says for its line.
#pragma once
#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QString>

namespace TestSupport {

struct BoxTold {
    QString shown, details, spoken;
};

inline BoxTold toldBy(QMessageBox& box) {
    BoxTold told{box.text(), box.detailedText(), {}};
    for (QLabel* label : box.findChildren<QLabel*>())
        if (label->text() == box.text())
            if (QAccessibleInterface* line = QAccessible::queryAccessibleInterface(label))
                told.spoken = line->text(QAccessible::Name);
    return told;
}

}  // namespace TestSupport

// The copy menu of a result area: items named after what they copy, each
// building its text when chosen, put on the clipboard as plain text that
// replaces what it held. An item whose text is empty copies nothing; a
// result area with nothing to show offers the item "(no data to copy)",
// which leaves the clipboard untouched. Shared by every tool window.
#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

class QAction;
class QMenu;

class CopyMenu {
public:
    using Producer = std::function<QString()>;
    static const QString kNoData;  // "(no data to copy)"

    // Appends an item whose text `produce` builds when it is chosen.
    QAction* add(QMenu& menu, const QString& name, Producer produce);
    // Appends the item that copies nothing.
    QAction* addNoData(QMenu& menu);
    void addSeparator(QMenu& menu);
    // Copies the chosen item's text; false when the item is not one of this
    // menu's copy items or its text is empty (the clipboard is untouched).
    bool choose(QAction* item);

    // The clipboard's whole content becomes text, as plain text.
    static void toClipboard(const QString& text);
    // Fields joined by Tabs, leading white space of the result removed.
    static QString joinFields(const QStringList& fields);
    // The platform's line ending.
    static QString lineEnding();

private:
    std::map<QAction*, Producer> items_;
};

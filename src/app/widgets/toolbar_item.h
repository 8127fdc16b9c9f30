// One item of a window toolbar with the states the program reads and sets:
// a name, a caption and icon, an enabled state, a kind (push, toggle or
// drop-down button, separator, fixed or flexible space), the pushed state of
// a toggle and the drop-down menu of a drop-down button, which is replaced by
// assignment. Setting a state from code raises no event; a user's press
// raises pressed() (a toggle has flipped first), and a choice in the
// drop-down menu raises menuChosen().
#pragma once
#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QToolBar>
#include <QToolButton>

class ToolbarItem : public QObject {
    Q_OBJECT
public:
    enum class Style { PushButton, Separator, ToggleButton, DropDownButton, FixedSpace, FlexibleSpace };

    // Appends the item to the toolbar.
    ToolbarItem(QToolBar* toolbar, const QString& name, const QString& caption, Style style, bool enabled = true,
                const QIcon& icon = QIcon());
    ~ToolbarItem() override;

    const QString& Name() const { return name_; }
    const QString& Caption() const { return caption_; }
    const QString& HelpTag() const { return helpTag_; }
    Style style() const { return style_; }
    // Changes the kind in place, keeping the item's position in the toolbar.
    void setStyle(Style style);

    bool enabled() const;
    void setEnabled(bool on);
    bool pushed() const;
    void setPushed(bool on);

    QMenu* dropDownMenu() const { return menu_; }
    // Takes the menu (parentless or not); the previous one is released.
    void setDropDownMenu(QMenu* menu);

    QAction* action() const { return action_; }
    QToolButton* button() const;  // the button drawn for a button kind, else null

signals:
    void pressed(ToolbarItem* item);
    void menuChosen(ToolbarItem* item, QAction* entry);

private:
    QAction* makeAction(QAction* before);
    QToolBar* toolbar_;
    QString name_, caption_, helpTag_;
    Style style_;
    QIcon icon_;
    QPointer<QAction> action_;
    QPointer<QMenu> menu_;
};

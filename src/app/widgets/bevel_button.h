// A bevel button: push (momentary) or sticky (stays pressed once clicked),
// small or normal bevel, with or without a pop-up menu whose indicator sits
// at the bottom or on the right. A menu button keeps the chosen row as its
// menu value. The caption, bold or not, stands over a picture face drawn at
// the button's size. A menu button is a pop-up to the keys: Tab and a click
// give it the keys (a focus frame shows them), and Space, Return, Enter, F4
// and Alt+Down or Alt+Up open its menu on the chosen row, where the arrows
// and Return choose as in any menu. A button without menu never takes the
// keyboard focus.
//
// Action is raised by a click of a button without menu, and by the choice of
// a row of a menu button (the menu value is set first). Code that sets the
// value, the menu value or the caption raises nothing.
#pragma once
#include <QAbstractButton>
#include <QImage>
#include <QString>
#include <QStringList>

#include "app/widgets/window_history.h"

class BevelButton : public QAbstractButton, public HistoryControl {
    Q_OBJECT
public:
    enum Bevel { SmallBevel = 0, NormalBevel = 1 };
    enum ButtonType { Push = 0, Sticky = 2 };
    enum MenuStyle { NoMenu = 0, MenuAtBottom = 1, MenuAtRight = 2 };

    explicit BevelButton(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption);
    bool Bold() const { return bold_; }
    void setBold(bool bold);

    Bevel bevel() const { return bevel_; }
    void setBevel(Bevel bevel);
    ButtonType buttonType() const { return type_; }
    void setButtonType(ButtonType type);
    MenuStyle menuStyle() const { return menuStyle_; }
    void setMenuStyle(MenuStyle style);

    // Pressed state of a sticky button (always false for a push button).
    bool Value() const { return isChecked(); }
    void setValue(bool pressed);

    // The picture face, drawn scaled to the button; a null image removes it.
    const QImage& Icon() const { return face_; }
    void setIcon(const QImage& face);

    // Menu rows.
    void AddRow(const QString& text);
    void DeleteAllRows();
    int RowCount() const { return int(rows_.size()); }
    QString List(int row) const;
    // The chosen row; -1 before any choice.
    int MenuValue() const { return menuValue_; }
    void setMenuValue(int row);

    // Chooses a row as the user does: sets the menu value and raises Action.
    void chooseRow(int row);
    // Opens the menu as its keys do (the chosen row active): an assistive
    // technology's "show menu".
    void openMenu() {
        if (menuStyle_ != NoMenu && isEnabled()) popUp(true);
    }

    // A click or a row chosen is a step of the window's history.
    QVariant historyState() const override { return QVariantList{isChecked(), menuValue_}; }
    void putHistoryState(const QVariant& state) override;

signals:
    void Action();

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
    void nextCheckState() override;
    QSize sizeHint() const override;

private:
    bool wasPressed_ = false;  // pressed before the click being handled
    void clickedHere();
    void popUp(bool byKeys = false);  // by the keys the chosen row is the menu's active one
    bool bold_ = false;
    Bevel bevel_ = NormalBevel;
    ButtonType type_ = Push;
    MenuStyle menuStyle_ = NoMenu;
    QImage face_;
    QStringList rows_;
    int menuValue_ = -1;
};

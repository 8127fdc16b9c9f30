// The launcher's main toolbar: 23 items in a fixed order, each kept in a
// member named after it. The launcher handles its events: ToolbarMain_Open,
// Action (a press on a button) and DropDownMenuAction (a choice in a menu).
// Where the launcher is too narrow for them all (a large desktop font), the
// framework's "»" button, "More tools", shows the rest. The keys reach it
// as one Tab stop (app/widgets/toolbar_keys.h).
#pragma once
#include <QToolBar>
#include <vector>

#include "app/widgets/toolbar_item.h"

class Toolbar1 : public QToolBar {
    Q_OBJECT
public:
    explicit Toolbar1(QWidget* parent = nullptr);

    ToolbarItem* ToolButtonRGB;
    ToolbarItem* ToolButtonTables;
    ToolbarItem* ToolButtonGraphics;
    ToolbarItem* ToolSep1;
    ToolbarItem* ToolButtonMunsell;
    ToolbarItem* ToolSep2;
    ToolbarItem* ToolButtonCRI;
    ToolbarItem* ToolItem2;
    ToolbarItem* ToolButtonDensity;
    ToolbarItem* ToolItem3;
    ToolbarItem* ToolButtonFC;
    ToolbarItem* ToolItem4;
    ToolbarItem* ToolButtonGraph;
    ToolbarItem* ToolItem5;
    ToolbarItem* ToolButtonISO3664;
    ToolbarItem* ToolItem6;
    ToolbarItem* ToolButtonMI;
    ToolbarItem* ToolItem7;
    ToolbarItem* ToolButtonRAL;
    ToolbarItem* ToolItem8;
    ToolbarItem* ToolButtonWhiteness;
    ToolbarItem* ToolSep3;
    ToolbarItem* ToolButtonHelp;

    // The 23 items in toolbar order.
    const std::vector<ToolbarItem*>& items() const { return items_; }

signals:
    void Action(ToolbarItem* item);
    void DropDownMenuAction(ToolbarItem* item, QAction* entry);

private:
    std::vector<ToolbarItem*> items_;
};

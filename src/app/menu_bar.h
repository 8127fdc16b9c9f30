// The program's one menu tree, built once from a table. Every window with a
// menu bar shows the same top-level menus (one QMenuBar per window, sharing
// the menus and their actions), so each command and its shortcut reach the
// application object from any window. Items are found only by name (and,
// for the eight CMYK overlay items, by name and index).
#pragma once
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class MenuBar1 : public QObject {
    Q_OBJECT
public:
    enum class Kind { TopLevel, Submenu, Item, Separator, About, Prefs, Quit };

    struct Node {
        QString name;
        int index = -1;     // 0-7 for the RGBdataCMYK group, else -1
        QString caption;    // "&" marks the mnemonic; "-" a separator
        QString shortcut;   // as the table writes it ("Cmd+Shift+R", "F1"), empty for none
        Kind kind = Kind::Item;
        QAction* action = nullptr;  // the item; for a menu its menu action
        QMenu* menu = nullptr;      // top-level menus and submenus
        Node* parent = nullptr;     // null for a top-level entry
    };

    // Builds the tree on the first call.
    static MenuBar1& instance();

    // Every node below the bar, in build (and display) order.
    const std::vector<std::unique_ptr<Node>>& nodes() const { return nodes_; }
    std::vector<Node*> topLevel() const;

    // The item of that name at any depth (name and index for the indexed
    // group); null for a name the tree does not hold.
    QAction* item(const QString& name, int index = -1) const;
    Node* node(const QString& name, int index = -1) const;

    // A menu bar for one window, showing the shared top-level menus; the two
    // captionless top-level entries are not shown.
    QMenuBar* createBar(QWidget* parent) const;

    // "Cmd" of the table becomes Ctrl.
    static QKeySequence keySequence(const QString& shortcut);

private:
    MenuBar1();
    void build();
    std::vector<std::unique_ptr<Node>> nodes_;
    std::vector<std::unique_ptr<QMenu>> menus_;
};

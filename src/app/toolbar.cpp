#include "app/toolbar.h"

#include <QIcon>
#include <QPixmap>
#include <QToolButton>

#include "app/pictures.h"
#include "app/widgets/more_sign.h"
#include "app/widgets/toolbar_keys.h"

namespace {

QIcon iconOf(const Pictures::Picture& p) { return p ? QIcon(QPixmap::fromImage(*p)) : QIcon(); }

}  // namespace

Toolbar1::Toolbar1(QWidget* parent) : QToolBar(parent) {
    setObjectName(QStringLiteral("ToolbarMain"));
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(24, 24));
    setContextMenuPolicy(Qt::PreventContextMenu);
    // The framework's button ("»") that shows the items a narrow launcher
    // has no room for (under a large desktop font): named and described as
    // a screen reader tells the other buttons, by what it does.
    if (auto* more = findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))) {
        more->setAccessibleName(QStringLiteral("More tools"));
        more->setAccessibleDescription(QStringLiteral("Shows the toolbar's buttons that do not fit"));
        new MoreSign(*more);  // its sign in the palette's text colour
    }

    using S = ToolbarItem::Style;
    auto icon = [](Pictures::Picture (*accessor)()) { return iconOf(accessor()); };
    auto item = [this](const char* name, const char* caption, S style, bool enabled, QIcon ic) {
        auto* it = new ToolbarItem(this, QString::fromUtf8(name), QString::fromUtf8(caption), style, enabled, ic);
        connect(it, &ToolbarItem::pressed, this, &Toolbar1::Action);
        connect(it, &ToolbarItem::menuChosen, this, &Toolbar1::DropDownMenuAction);
        items_.push_back(it);
        return it;
    };
    ToolButtonRGB = item("ToolButtonRGB", "RGB vs RGB", S::ToggleButton, true, icon(&Pictures::Compare_Icon));
    ToolButtonTables = item("ToolButtonTables", "Tables", S::DropDownButton, true, icon(&Pictures::Tables_Icon));
    ToolButtonGraphics =
        item("ToolButtonGraphics", "Graphics", S::DropDownButton, false, icon(&Pictures::GraphicData_Icon));
    ToolSep1 = item("ToolSep1", "", S::Separator, true, {});
    ToolButtonMunsell = item("ToolButtonMunsell", "Munsell", S::ToggleButton, true, icon(&Pictures::Munsell_Icon));
    ToolSep2 = item("ToolSep2", "Untitled", S::Separator, true, {});
    ToolButtonCRI = item("ToolButtonCRI", "CRI", S::ToggleButton, true, icon(&Pictures::CRI_Icon));
    ToolItem2 = item("ToolItem2", "Untitled", S::FlexibleSpace, true, {});
    ToolButtonDensity = item("ToolButtonDensity", "Density", S::ToggleButton, true, icon(&Pictures::Density_Icon));
    ToolItem3 = item("ToolItem3", "Untitled", S::FlexibleSpace, true, {});
    ToolButtonFC = item("ToolButtonFC", "RereRadod", S::ToggleButton, true, icon(&Pictures::FMI_Icon));
    ToolItem4 = item("ToolItem4", "Untitled", S::FlexibleSpace, true, {});
    ToolButtonGraph = item("ToolButtonGraph", "Graph", S::ToggleButton, true, icon(&Pictures::Graph_Icon));
    ToolItem5 = item("ToolItem5", "Untitled", S::FlexibleSpace, true, {});
    ToolButtonISO3664 = item("ToolButtonISO3664", "ISO 3664+", S::ToggleButton, true, icon(&Pictures::ISO3664_Icon));
    ToolItem6 = item("ToolItem6", "Untitled", S::FlexibleSpace, true, {});
    ToolButtonMI = item("ToolButtonMI", "MI", S::ToggleButton, true, icon(&Pictures::MI_Icon));
    ToolItem7 = item("ToolItem7", "Untitled", S::FlexibleSpace, true, {});
    ToolButtonRAL = item("ToolButtonRAL", "RAL Design", S::ToggleButton, true, icon(&Pictures::RALDesign_Icon));
    ToolItem8 = item("ToolItem8", "Untitled", S::FlexibleSpace, true, {});
    ToolButtonWhiteness =
        item("ToolButtonWhiteness", "Whiteness", S::ToggleButton, true, icon(&Pictures::Whiteness_Icon));
    ToolSep3 = item("ToolSep3", "Untitled", S::Separator, true, {});
    ToolButtonHelp = item("ToolButtonHelp", "Help", S::PushButton, true, icon(&Pictures::Help_Icon));
    // One Tab stop, its buttons and "»" reached by the arrow keys.
    new ToolbarKeys(*this);
}

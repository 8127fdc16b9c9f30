#include "app/menu_items.h"

#include "app/menu_bar.h"

namespace Menus {

QAction* HelpAbout() { return MenuBar1::instance().item(QStringLiteral("HelpAbout")); }
QAction* HelpHelp() { return MenuBar1::instance().item(QStringLiteral("HelpHelp")); }
QAction* ToolsRGB() { return MenuBar1::instance().item(QStringLiteral("ToolsRGB")); }
QAction* ToolsMunsell() { return MenuBar1::instance().item(QStringLiteral("ToolsMunsell")); }
QAction* ToolsCRI() { return MenuBar1::instance().item(QStringLiteral("ToolsCRI")); }
QAction* ToolsDensity() { return MenuBar1::instance().item(QStringLiteral("ToolsDensity")); }
QAction* ToolsFC() { return MenuBar1::instance().item(QStringLiteral("ToolsFC")); }
QAction* ToolsGraph() { return MenuBar1::instance().item(QStringLiteral("ToolsGraph")); }
QAction* ToolsISO3664() { return MenuBar1::instance().item(QStringLiteral("ToolsISO3664")); }
QAction* ToolsMI() { return MenuBar1::instance().item(QStringLiteral("ToolsMI")); }
QAction* ToolsRAL() { return MenuBar1::instance().item(QStringLiteral("ToolsRAL")); }
QAction* ToolsWhiteness() { return MenuBar1::instance().item(QStringLiteral("ToolsWhiteness")); }
QAction* ToolsOpenAll() { return MenuBar1::instance().item(QStringLiteral("ToolsOpenAll")); }
QAction* ToolsCloseAll() { return MenuBar1::instance().item(QStringLiteral("ToolsCloseAll")); }
QAction* ToolsArrangeAll() { return MenuBar1::instance().item(QStringLiteral("ToolsArrangeAll")); }
QAction* ToolsBringToFront() { return MenuBar1::instance().item(QStringLiteral("ToolsBringToFront")); }
QAction* RGBshow() { return MenuBar1::instance().item(QStringLiteral("RGBshow")); }
QAction* RGBmode() { return MenuBar1::instance().item(QStringLiteral("RGBmode")); }
QAction* RGBcompare() { return MenuBar1::instance().item(QStringLiteral("RGBcompare")); }
QAction* RGBLeft2Right() { return MenuBar1::instance().item(QStringLiteral("RGBLeft2Right")); }
QAction* RGBRight2Left() { return MenuBar1::instance().item(QStringLiteral("RGBRight2Left")); }
QAction* RGBtables() { return MenuBar1::instance().item(QStringLiteral("RGBtables")); }
QAction* RGBgraphics() { return MenuBar1::instance().item(QStringLiteral("RGBgraphics")); }
QAction* RGBdataNo() { return MenuBar1::instance().item(QStringLiteral("RGBdataNo")); }
QAction* RGBdataC() { return MenuBar1::instance().item(QStringLiteral("RGBdataC")); }
QAction* RGBdataD50() { return MenuBar1::instance().item(QStringLiteral("RGBdataD50")); }
QAction* RGBdataD65() { return MenuBar1::instance().item(QStringLiteral("RGBdataD65")); }
QAction* RGBdataPlanck() { return MenuBar1::instance().item(QStringLiteral("RGBdataPlanck")); }
QAction* RGBsaveData() { return MenuBar1::instance().item(QStringLiteral("RGBsaveData")); }
QAction* RGBprintGraphic() { return MenuBar1::instance().item(QStringLiteral("RGBprintGraphic")); }
QAction* RGBcustomRGB() { return MenuBar1::instance().item(QStringLiteral("RGBcustomRGB")); }
QAction* InstrumentAbout() { return MenuBar1::instance().item(QStringLiteral("InstrumentAbout")); }
QAction* InstrumentLampRestore() { return MenuBar1::instance().item(QStringLiteral("InstrumentLampRestore")); }
QAction* FilePageSetup() { return MenuBar1::instance().item(QStringLiteral("FilePageSetup")); }
QAction* FileOptions() { return MenuBar1::instance().item(QStringLiteral("FileOptions")); }
QAction* RGBdataCMYK(int index) { return MenuBar1::instance().item(QStringLiteral("RGBdataCMYK"), index); }

}  // namespace Menus

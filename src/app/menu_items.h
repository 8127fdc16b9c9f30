// Menu-item accessors: one per item that code reaches at run time, each
// looking its item up by name in the menu tree on every call (nothing is
// cached), so a change made through one shows in the menu at once.
#pragma once
#include <QAction>

namespace Menus {

QAction* HelpAbout();
QAction* HelpHelp();
QAction* ToolsRGB();
QAction* ToolsMunsell();
QAction* ToolsCRI();
QAction* ToolsDensity();
QAction* ToolsFC();
QAction* ToolsGraph();
QAction* ToolsISO3664();
QAction* ToolsMI();
QAction* ToolsRAL();
QAction* ToolsWhiteness();
QAction* ToolsOpenAll();
QAction* ToolsCloseAll();
QAction* ToolsArrangeAll();
QAction* ToolsBringToFront();
QAction* RGBshow();
QAction* RGBmode();
QAction* RGBcompare();
QAction* RGBLeft2Right();
QAction* RGBRight2Left();
QAction* RGBtables();
QAction* RGBgraphics();
QAction* RGBdataNo();
QAction* RGBdataC();
QAction* RGBdataD50();
QAction* RGBdataD65();
QAction* RGBdataPlanck();
QAction* RGBsaveData();
QAction* RGBprintGraphic();
QAction* RGBcustomRGB();
QAction* InstrumentAbout();
QAction* InstrumentLampRestore();
QAction* FilePageSetup();
QAction* FileOptions();
QAction* RGBdataCMYK(int index);  // index 0-7

}  // namespace Menus

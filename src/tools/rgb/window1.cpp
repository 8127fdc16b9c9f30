#include "tools/rgb/window1.h"

#include <QMenuBar>
#include <stdexcept>

#include "app/top_window.h"
#include "refdata/reference_loaders.h"
#include "state/GlobalVariables.h"

namespace {

QPointer<Window1>& slot() {
    static QPointer<Window1> s;
    return s;
}

}  // namespace

Window1& Window1::instance() { return ToolWindow::access(slot()); }
bool Window1::exists() { return ToolWindow::existing(slot()) != nullptr; }
Window1* Window1::existing() { return ToolWindow::existing(slot()); }

Window1::Window1() : ToolWindow(ToolTable::RGB, QStringLiteral("RGB vs RGB"), Design{QSize(792, 554), true, false}) {
    w2 = new QWidget(content());
    w2->setObjectName(QStringLiteral("w2"));
    w2->setGeometry(239, 34, 316, 355);
    for (int i = 0; i < 2; ++i) {
        i1_LumCCT[i] = new QLabel(QStringLiteral("125 cd/m2\n6504 K"), content());
        i1_LumCCT[i]->setObjectName(QStringLiteral("i1_LumCCT_%1").arg(i));
        i1_LumCCT[i]->setAlignment(Qt::AlignCenter);
        i1_LumCCT[i]->setGeometry(555 * i, 367, 76, 35);
    }
}

void Window1::Event_Open() {
    const int bar = menuBar() ? menuBar()->sizeHint().height() : 0;
    setMinimumSize(int(GlobalVariables::SM_MinHsize), int(GlobalVariables::SM_MinVsize) + bar);
    ToolWindow::Event_Open();
}

void Window1::Event_Activate() {
    TopWindow& top = TopWindow::instance();
    top.ToolbarMain->ToolButtonRGB->setPushed(true);
    top.ToolbarMain->ToolButtonGraphics->setEnabled(true);
    top.ToolbarPushOff(top.ToolbarMain->ToolButtonRGB->Caption().toStdString());
}

bool Window1::Event_CancelClose() {
    if (GlobalVariables::RealQuit) {
        Loaders::loadDefaultModes();
        return false;
    }
    TopWindow& top = TopWindow::instance();
    top.ToolbarMain->ToolButtonRGB->setPushed(false);
    top.ToolbarMain->ToolButtonGraphics->setEnabled(false);
    Hide();
    top.ToolbarPushTop();
    return true;
}

void Window1::ModeCompare_set() {
    if (GlobalVariables::GUImode == 0) return;
    GlobalVariables::GUImode = 0;
}

void Window1::ModeConvert_LtoR_set() {
    if (GlobalVariables::GUImode == 1) return;
    GlobalVariables::GUImode = 1;
}

void Window1::ModeConvert_RtoL_set() {
    if (GlobalVariables::GUImode == 2) return;
    GlobalVariables::GUImode = 2;
}

void Window1::w2_Invalidate() { w2->update(); }

void Window1::PrintGraphic() { throw std::logic_error("The RGB vs RGB diagram cannot be printed yet."); }

std::string Window1::ReportGenerator(int) { throw std::logic_error("The RGB vs RGB data report is not available yet."); }

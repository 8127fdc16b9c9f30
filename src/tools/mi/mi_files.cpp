// The file, copy and report commands of the window in their first form:
// loading, saving and the report tell that the command is not available
// yet, and the copy menus of the result areas offer "(no data to copy)".
#include <QMenu>

#include "platform/message_service.h"
#include "tools/mi/mi_window.h"

void MI::notAvailableYet() { Messages::show("This command is not available yet."); }

void MI::MI_loadData_Action(int) { notAvailableYet(); }
void MI::MI_loadAMBIENT_Action(int) { notAvailableYet(); }
void MI::MI_saveAMBIENT_Action(int) { notAvailableYet(); }
void MI::MI_SaveMeas() { notAvailableYet(); }
void MI::MI_export() { notAvailableYet(); }

bool MI::noDataMenu(QMenu& menu) {
    copyMenu_.addNoData(menu);
    return true;
}

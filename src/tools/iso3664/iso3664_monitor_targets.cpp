#include "tools/iso3664/iso3664_targets_dialog.h"
#include "tools/iso3664/iso3664_window.h"

void ISO3664::Monitor_Targets_Action() { ISO_Targets::showModal(this); }

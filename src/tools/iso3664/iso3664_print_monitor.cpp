// The colour-monitor reports of "Print report..." (3x3 and 5x5 grids), on
// the print frame of iso3664_print.h with the shared cell rules.
#include "tools/iso3664/iso3664_window.h"

void ISO3664::ISO_printMon3x3() { notAvailableYet(); }

void ISO3664::ISO_printMon5x5() { notAvailableYet(); }

#include "dialogs/install.h"

#include "app/app.h"
#include "dialogs/cat_data.h"
#include "dialogs/illuminant_data.h"
#include "dialogs/instrument_info.h"
#include "dialogs/rgb2xyz_data.h"
#include "dialogs/space_data.h"
#include "dialogs/white_point_location.h"
#include "instruments/display/white_cal_patch.h"
#include "instruments/drivers.h"

namespace ReferenceTables {

void install() {
    App::setDialog("CATdata", [] { return CATdata::showModal(); });
    App::setDialog("IlluminantData", [] { return IlluminantData::showModal(); });
    App::setDialog("RGB2XYZdata", [] { return RGB2XYZdata::showModal(); });
    App::setDialog("SpaceData", [] { return SpaceData::showModal(); });
    App::setDialog("InstrumentInfo", [] { return InstrumentDialogs::InstrumentInfo::showModal(); });
    // The two white-point windows of every emission calibration.
    Instruments::setWhitePointWindows([] { InstrumentDialogs::WhitePointLocation::showModal(); },
                                      [] { WhiteCalPatch::showModal(); });
}

}  // namespace ReferenceTables

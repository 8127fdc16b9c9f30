#include "dialogs/install.h"

#include "app/app.h"
#include "dialogs/cat_data.h"
#include "dialogs/illuminant_data.h"
#include "dialogs/rgb2xyz_data.h"
#include "dialogs/space_data.h"

namespace ReferenceTables {

void install() {
    App::setDialog("CATdata", [] { return CATdata::showModal(); });
    App::setDialog("IlluminantData", [] { return IlluminantData::showModal(); });
    App::setDialog("RGB2XYZdata", [] { return RGB2XYZdata::showModal(); });
    App::setDialog("SpaceData", [] { return SpaceData::showModal(); });
}

}  // namespace ReferenceTables

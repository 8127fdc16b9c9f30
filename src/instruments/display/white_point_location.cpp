#include "instruments/display/white_point_location.h"

#include "instruments/display/display_profile.h"
#include "instruments/display/white_point_measurement.h"
#include "platform/message_service.h"
#include "state/GlobalVariables.h"

namespace WhitePointLocation {

void showModal() {
    using namespace GlobalVariables;
    const bool oneScreen = DisplayProfile::screens().size() < 2;
    const std::vector<std::string> buttons =
        oneScreen ? std::vector<std::string>{"This display", "Other display"}
                  : std::vector<std::string>{"Left display", "Right display", "Other display"};
    const int answer = Messages::ask("Where will the white patch of the White Point calibration be shown?", {},
                                     buttons, 0);
    const int other = int(buttons.size()) - 1;
    if (answer != other) {
        WhitePointCalDisplay = answer;
        WhitePointCalPos = answer == 0 ? "LEFT" : "RIGHT";
        return;
    }
    WhitePointCalDisplay = 2;
    WhitePointCalPos = "OTHER";
    if (Messages::ask("Place the instrument on the white of the other display, then click 'Measure'.", {},
                      {"Measure", "Cancel"}, 0, 1) == 0)
        WhitePoint::measureWith(PrefInstrument);
}

}  // namespace WhitePointLocation

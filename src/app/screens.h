// The screens as the window placement sees them: per screen, by index (0 the
// main screen), its Left and its available width and height in pixels.
// Tests set a fixed list instead of the platform's.
#pragma once
#include <optional>
#include <vector>

namespace Screens {

struct Screen {
    int left = 0;
    int top = 0;
    int availableWidth = 0;
    int availableHeight = 0;
    int width = 0;        // the whole screen, in the platform's units
    int pixelWidth = 0;   // the whole screen in device pixels
    int pixelHeight = 0;
};

// The main screen first, then the others in the platform's order.
std::vector<Screen> list();
void setOverride(std::optional<std::vector<Screen>> screens);

}  // namespace Screens

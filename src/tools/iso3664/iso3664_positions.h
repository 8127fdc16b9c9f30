// Position rules of the ISO 3664 tool: index <-> grid cell of the 3x3 and
// 5x5 layouts, the nine position names, arrow-key moves with wrap-around and
// the placement of the full-screen target of a Take-all sequence.
#pragma once
#include <optional>
#include <string_view>

#include "tools/iso3664/iso3664_store.h"

namespace ISO3664Model {

// Row and column (from 0) of a position index for count 9 or 25; any other
// count gives 0, 0.
void RCfromIndex(Integer index, Integer count, Integer& row, Integer& column);
// The position index of a cell of a 3x3 (count 9) or 5x5 (count 25) grid.
Integer IndexFromRC(Integer row, Integer column, Integer count);

// "Center", "Upper-Left" ... "Lower-Right" (empty outside 0-8).
std::string_view positionName(Integer index);

// The cell one step left / right / up / down (key codes 28-31) with
// wrap-around; nothing for any other key text.
std::optional<Integer> movedPosition(Integer from, Integer count, std::string_view key);

// Where the full-screen target and its instructions go for a position.
struct TargetPlacement {
    int ovalTop = 0;
    int ovalLeft = 0;
    int instructionsTop = 0;
};
TargetPlacement targetPlacement(Integer position, bool grid5x5, int width, int height, int ovalWidth);

// The guide text of a monitor Take-all step: "Take all : Center" (3x3) or
// "Take all : Row-1 / Column-1" (5x5).
std::string monitorGuideText(Integer position, bool grid5x5);

// Fills columns 2-4 of a u'v' row from the chromaticity reference.
void uvDelta(std::array<double, 5>& uv, const std::array<double, 2>& centre);

}  // namespace ISO3664Model

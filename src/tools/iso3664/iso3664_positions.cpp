#include "tools/iso3664/iso3664_positions.h"

#include <array>
#include <cmath>
#include <string>

namespace ISO3664Model {

void RCfromIndex(Integer index, Integer count, Integer& row, Integer& column) {
    row = 0;
    column = 0;
    if (count != 9 && count != 25) return;
    const Integer side = count == 9 ? 3 : 5;
    const Integer half = count / 2;  // 4 or 12: the index after which the centre cell is skipped
    if (index == 0) {
        row = column = side / 2;
        return;
    }
    const Integer k = index <= half ? index : index + 1;
    row = (k + side - 1) / side - 1;  // ceiling(k / side) - 1
    column = k % side - 1;
    if (column < 0) column = side - 1;
}

Integer IndexFromRC(Integer row, Integer column, Integer count) {
    if (count != 9 && count != 25) return 0;
    const Integer side = count == 25 ? 5 : 3;
    const Integer cell = side * row + column;
    const Integer centre = count / 2;
    if (cell == centre) return 0;
    return cell < centre ? cell + 1 : cell;
}

std::string_view positionName(Integer index) {
    static constexpr std::array<std::string_view, 9> names{"Center",       "Upper-Left",   "Upper-Middle",
                                                            "Upper-Right",  "Middle-Left",  "Middle-Right",
                                                            "Lower-Left",   "Lower-Middle", "Lower-Right"};
    return index >= 0 && index < 9 ? names[static_cast<std::size_t>(index)] : std::string_view{};
}

std::optional<Integer> movedPosition(Integer from, Integer count, std::string_view key) {
    if (key.size() != 1 || key[0] < 28 || key[0] > 31) return std::nullopt;
    const Integer side = count == 25 ? 5 : 3;
    Integer r = 0, c = 0;
    RCfromIndex(from, count, r, c);
    switch (key[0]) {
        case 28: c = (c + side - 1) % side; break;
        case 29: c = (c + 1) % side; break;
        case 30: r = (r + side - 1) % side; break;
        default: r = (r + 1) % side; break;
    }
    return IndexFromRC(r, c, count);
}

TargetPlacement targetPlacement(Integer position, bool grid5x5, int width, int height, int ovalWidth) {
    const double half = ovalWidth / 2;
    const double W = width, H = height;
    Integer r = 0, c = 0;
    RCfromIndex(position, grid5x5 ? 25 : 9, r, c);
    TargetPlacement p;
    p.instructionsTop = r == 0 ? static_cast<int>(std::trunc(H / 2)) : 28;
    if (grid5x5) {
        p.ovalTop = static_cast<int>(std::trunc(H / 10 + static_cast<double>(height * r) / 5 - half));
        p.ovalLeft = static_cast<int>(std::trunc(W / 10 + static_cast<double>(width * c) / 5 - half));
    } else {
        p.ovalTop = static_cast<int>(std::trunc((r + 1) * 0.25 * H - half));
        p.ovalLeft = static_cast<int>(std::trunc((c + 1) * 0.25 * W - half));
    }
    return p;
}

std::string monitorGuideText(Integer position, bool grid5x5) {
    if (!grid5x5) return "Take all : " + std::string(positionName(position));
    Integer r = 0, c = 0;
    RCfromIndex(position, 25, r, c);
    return "Take all : Row-" + std::to_string(r + 1) + " / Column-" + std::to_string(c + 1);
}

void uvDelta(std::array<double, 5>& uv, const std::array<double, 2>& centre) {
    uv[2] = uv[0] - centre[0];
    uv[3] = uv[1] - centre[1];
    uv[4] = std::sqrt(uv[2] * uv[2] + uv[3] * uv[3]);
}

}  // namespace ISO3664Model

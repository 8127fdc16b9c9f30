// The geometry of the patch canvas: the black frame, the four patch
// quadrants in their drawing order (so that column 73 belongs to the left
// patches and row 73 to the lower ones) and the cross and edge ticks drawn
// over them in the cross colour. Canvas coordinates, W x H the canvas size.
#pragma once
#include <array>

namespace MiCanvas {

struct Rect {
    int x, y, w, h;
    int patch;  // the patch index (2 x side + row) filling it
};
struct Line {
    int x1, y1, x2, y2;
};

// The four filled quadrants in drawing order: patches 2, 3, 0, 1.
const std::array<Rect, 4>& patches();
// The centred cross and the four edge ticks.
std::array<Line, 6> crossLines(int W, int H);

}  // namespace MiCanvas

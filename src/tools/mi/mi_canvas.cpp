#include "tools/mi/mi_canvas.h"

namespace MiCanvas {

const std::array<Rect, 4>& patches() {
    static const std::array<Rect, 4> r = {
        Rect{73, 1, 73, 73, 2}, Rect{73, 73, 73, 73, 3}, Rect{1, 1, 73, 73, 0}, Rect{1, 73, 73, 73, 1}};
    return r;
}

std::array<Line, 6> crossLines(int W, int H) {
    return {Line{57, 73, 89, 73}, Line{73, 57, 73, 89}, Line{1, 73, 15, 73},
            Line{W - 16, 73, W - 2, 73}, Line{73, 1, 73, 15}, Line{73, H - 16, 73, H - 2}};
}

}  // namespace MiCanvas

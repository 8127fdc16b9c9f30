// Where a white point lies against the triangle of three primaries in the
// xy diagram: 0 outside, 1 inside, 2 on an edge (to eight decimals), 3 when
// the three primaries share one x and the point lies in their box.
#pragma once

namespace CustomSpace {

int PointInTriangle(double x1, double x2, double x3, double y1, double y2, double y3, double px, double py);

}  // namespace CustomSpace

// Closed centripetal Catmull-Rom curve (alpha 0.5, Barry-Goldman pyramid)
// through the points of a polygon, for the colour vector graphic.
#pragma once
#include "state/types.h"

namespace GlobalVariables {

// poly: row 0 x, row 1 y, one column per point P[0] ... P[n]; the polygon is
// closed (P[n] is followed by P[0]); further rows are ignored.
// curve is replaced by a 2 × steps·(n + 1) array: column steps·j + l is the
// point of side j (P[j] to P[j+1], the last side back to P[0]) at step l,
// column steps·j being P[j] itself. Inner points divide the knot interval of
// their side into steps equal parts.
// Coincident points: a zero knot interval takes the coincident control point
// (the limit of the curve as the points meet), and a side of zero length is
// filled with its point. A side whose first three control points are not all
// numbers keeps 0 in its inner columns.
// Throws std::invalid_argument, leaving curve unchanged, for fewer than two
// points or two rows, or steps below 1; std::length_error when steps·(n + 1)
// is too large to hold.
void InterpolPolyCatmullRom(const Array2D<double>& poly, Integer steps, Array2D<double>& curve);

}  // namespace GlobalVariables

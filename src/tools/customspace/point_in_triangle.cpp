#include "tools/customspace/point_in_triangle.h"

#include <algorithm>
#include <cmath>

#include "platform/number_format.h"
#include "platform/number_text.h"

namespace CustomSpace {
namespace {

struct P {
    double x, y;
};

// The value rounded to eight decimals, as the edge test compares it.
double eightDecimals(double v) { return Text::toNumber(Text::formatMask(v, "-#.########", '.'), '.'); }

// Whether p lies on the edge a-b: within the edge's extent and, for an edge
// that is not vertical, with the edge's y at p.x equal to p.y at eight
// decimals; for a vertical edge, p.x on its line at eight decimals.
bool onEdge(P a, P b, P p) {
    if (p.x < std::min(a.x, b.x) || p.x > std::max(a.x, b.x)) return false;
    if (a.x == b.x) {
        if (p.y < std::min(a.y, b.y) || p.y > std::max(a.y, b.y)) return false;
        return eightDecimals(a.x) == p.x || a.x == p.x;
    }
    const double y = (p.x - a.x) * ((b.y - a.y) / (b.x - a.x)) + a.y;
    return eightDecimals(y) == p.y;
}

// Twice the signed area of a, b, p: > 0 when p lies left of a -> b.
double orientation(P a, P b, P p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

}  // namespace

int PointInTriangle(double x1, double x2, double x3, double y1, double y2, double y3, double px, double py) {
    for (double v : {x1, x2, x3, y1, y2, y3, px, py})
        if (!std::isfinite(v)) return 0;
    if (px < std::min({x1, x2, x3}) || px > std::max({x1, x2, x3}) || py < std::min({y1, y2, y3}) ||
        py > std::max({y1, y2, y3}))
        return 0;
    if (x1 == x2 && x2 == x3) return 3;

    const P a{x1, y1}, b{x2, y2}, c{x3, y3}, p{px, py};
    if (onEdge(a, b, p) || onEdge(b, c, p) || onEdge(c, a, p)) return 2;

    const double d1 = orientation(a, b, p), d2 = orientation(b, c, p), d3 = orientation(c, a, p);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return (negative && positive) ? 0 : 1;
}

}  // namespace CustomSpace

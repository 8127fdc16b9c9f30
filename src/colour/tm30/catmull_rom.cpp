#include "colour/tm30/catmull_rom.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <stdexcept>

namespace GlobalVariables {

namespace {

struct Point {
    double x, y;
};

// Knot step: the square root of the distance, as the squared distance to the 0.25.
double knotStep(const Point& u, const Point& w) {
    const double dx = w.x - u.x, dy = w.y - u.y;
    return std::pow(dx * dx + dy * dy, 0.25);
}

// Point at t between u (knot ta) and w (knot tb), each weight its own
// quotient. Equal knots mean coincident points: the result is that point.
Point lerp(const Point& u, const Point& w, double ta, double tb, double t) {
    if (ta == tb) return u;
    const double wu = (tb - t) / (tb - ta);
    const double ww = (t - ta) / (tb - ta);
    return {u.x * wu + w.x * ww, u.y * wu + w.y * ww};
}

}  // namespace

void InterpolPolyCatmullRom(const Array2D<double>& poly, Integer steps, Array2D<double>& curve) {
    if (poly.rows() < 2 || poly.cols() < 2)
        throw std::invalid_argument("InterpolPolyCatmullRom: needs at least two points of two coordinates");
    if (steps < 1) throw std::invalid_argument("InterpolPolyCatmullRom: steps must be at least 1");
    const std::size_t points = poly.cols();  // n + 1
    const std::size_t step = static_cast<std::size_t>(steps);
    if (step > std::numeric_limits<std::ptrdiff_t>::max() / sizeof(double) / 2 / points)
        throw std::length_error("InterpolPolyCatmullRom: too many curve points");

    Array2D<double> out(2, step * points, 0.0);
    const auto P = [&](std::size_t k) { return Point{poly(0, k), poly(1, k)}; };

    for (std::size_t j = 0; j < points; ++j) {
        const Point v0 = P((j + points - 1) % points), v1 = P(j), v2 = P((j + 1) % points),
                    v3 = P((j + 2) % points);
        const std::size_t first = step * j;
        out(0, first) = v1.x;
        out(1, first) = v1.y;

        const double t0 = 0;
        const double t1 = t0 + knotStep(v0, v1);
        const double t2 = t1 + knotStep(v1, v2);
        const double t3 = t2 + knotStep(v2, v3);
        if (std::isnan(t1) || std::isnan(t2)) continue;  // no curve through a point that is not a number
        if (t1 == t2) {                                   // side of zero length: its one point
            for (std::size_t l = 1; l < step; ++l) {
                out(0, first + l) = v1.x;
                out(1, first + l) = v1.y;
            }
            continue;
        }
        for (std::size_t l = 1; l < step; ++l) {
            const double t = t1 + (double(l) / double(step)) * (t2 - t1);
            const Point a1 = lerp(v0, v1, t0, t1, t), a2 = lerp(v1, v2, t1, t2, t), a3 = lerp(v2, v3, t2, t3, t);
            const Point b1 = lerp(a1, a2, t0, t2, t), b2 = lerp(a2, a3, t1, t3, t);
            const Point c = lerp(b1, b2, t1, t2, t);
            out(0, first + l) = c.x;
            out(1, first + l) = c.y;
        }
    }
    curve = std::move(out);
}

}  // namespace GlobalVariables

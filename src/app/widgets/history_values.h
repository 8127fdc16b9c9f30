// Values as a window keeps them in the state it gives its history, and back:
// fixed arrays of plain values (numbers, colours) as lists, and the parts of
// a large state. A window whose own state is large gives it as a list of
// parts, one per field or small group, so that a step keeps only the parts
// it changed; each part compares by value (same, below): the history's one
// rule of what is the same value, for what a step changed, whether it shows
// at all, and whether the window changed outside every step.
#pragma once
#include <QVariant>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <type_traits>
#include <vector>

#include "state/types.h"

namespace HistoryValues {

// Two numbers are the same value where no display of the program tells
// them apart: none gives a figure to more than six significant digits, so
// two numbers that read the same to six digits are one figure (two roads of
// arithmetic to it, GO recomputing a colour by another road than the
// conversion that filled its boxes), and two NaNs (the hue of a grey, the
// density of no spectrum) are one too.
inline bool sameFigure(double a, double b) {
    if (a == b || (std::isnan(a) && std::isnan(b))) return true;
    if (!std::isfinite(a) || !std::isfinite(b)) return false;
    char x[32], y[32];
    std::snprintf(x, sizeof x, "%.6g", a);
    std::snprintf(y, sizeof y, "%.6g", b);
    return std::strcmp(x, y) == 0;
}

template <class T, std::size_t N>
QVariantList list(const std::array<T, N>& values) {
    QVariantList out;
    for (const T& v : values) out << QVariant::fromValue(v);
    return out;
}

template <class T, std::size_t N>
void read(const QVariant& list, std::array<T, N>& values) {
    const QVariantList in = list.toList();
    for (std::size_t i = 0; i < N && i < std::size_t(in.size()); ++i) values[i] = in[qsizetype(i)].value<T>();
}

// Equal values, element by element through arrays, vectors and tables. A
// type of a window's own gives its overload beside the type, where these
// find it.
template <class T>
bool same(const T& a, const T& b);
template <class T, std::size_t N>
bool same(const std::array<T, N>& a, const std::array<T, N>& b);
template <class T>
bool same(const std::vector<T>& a, const std::vector<T>& b);
template <class T>
bool same(const Array2D<T>& a, const Array2D<T>& b);

template <class T, std::size_t N>
bool same(const std::array<T, N>& a, const std::array<T, N>& b) {
    for (std::size_t i = 0; i < N; ++i)
        if (!same(a[i], b[i])) return false;
    return true;
}

template <class T>
bool same(const std::vector<T>& a, const std::vector<T>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!same(a[i], b[i])) return false;
    return true;
}

template <class T>
bool same(const Array2D<T>& a, const Array2D<T>& b) {
    if (a.rows() != b.rows() || a.cols() != b.cols()) return false;
    for (std::size_t r = 0; r < a.rows(); ++r)
        for (std::size_t c = 0; c < a.cols(); ++c)
            if (!same(a(r, c), b(r, c))) return false;
    return true;
}

template <class T>
bool same(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) return sameFigure(double(a), double(b));
    else return a == b;
}

// One part of a state list.
template <class T>
struct Part {
    T value;
    bool operator==(const Part& o) const { return same(value, o.value); }
};

template <class T>
QVariant part(const T& value) {
    return QVariant::fromValue(Part<T>{value});
}

// The part at i into to, i moving on; false when it holds no such part.
template <class T>
bool take(const QVariantList& list, qsizetype& i, T& to) {
    if (i < 0 || i >= list.size() || list[i].metaType() != QMetaType::fromType<Part<T>>()) return false;
    to = list[i++].value<Part<T>>().value;
    return true;
}

}  // namespace HistoryValues

// Fixed arrays of plain values (numbers, colours) as a window keeps them in
// the state it gives its history, and back.
#pragma once
#include <QVariant>
#include <array>

namespace HistoryValues {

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

}  // namespace HistoryValues

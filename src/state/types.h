// Basic types of the global module.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace GlobalVariables {

using Integer = std::int64_t;  // the module's 64-bit Integer

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<std::array<double, 3>, 3>;  // [row][column]

}  // namespace GlobalVariables

// Row-major two-dimensional array for tables and sample sets whose size is
// set at run time. rows() and cols() are element counts (upper bound + 1).
template <class T>
class Array2D {
public:
    Array2D() = default;
    Array2D(std::size_t rows, std::size_t cols, T fill = T()) : rows_(rows), cols_(cols), data_(rows * cols, fill) {}

    std::size_t rows() const { return rows_; }
    std::size_t cols() const { return cols_; }
    T& operator()(std::size_t r, std::size_t c) { return data_[r * cols_ + c]; }
    const T& operator()(std::size_t r, std::size_t c) const { return data_[r * cols_ + c]; }
    // Bounds-checked access; throws std::out_of_range.
    T& at(std::size_t r, std::size_t c) { check(r, c); return data_[r * cols_ + c]; }
    const T& at(std::size_t r, std::size_t c) const { check(r, c); return data_[r * cols_ + c]; }

    // Resize keeping the cells that stay inside both shapes.
    void resize(std::size_t rows, std::size_t cols, T fill = T()) {
        resizeInSteps(rows, cols, fill, [] {});
    }
    // The same, made row by row with `between()` after each row, so that a
    // large array's copy goes in steps (a long load's); where between
    // throws, the array stays as it was.
    template <class Between>
    void resizeInSteps(std::size_t rows, std::size_t cols, T fill, Between&& between) {
        std::vector<T> d;
        d.reserve(rows * cols);
        for (std::size_t r = 0; r < rows; ++r) {
            const std::size_t kept = r < rows_ ? (cols < cols_ ? cols : cols_) : 0;
            if (kept > 0) d.insert(d.end(), data_.data() + r * cols_, data_.data() + r * cols_ + kept);
            d.insert(d.end(), cols - kept, fill);
            between();
        }
        rows_ = rows;
        cols_ = cols;
        data_.swap(d);
    }

private:
    void check(std::size_t r, std::size_t c) const;
    std::size_t rows_ = 0, cols_ = 0;
    std::vector<T> data_;
};

#include <stdexcept>
template <class T>
void Array2D<T>::check(std::size_t r, std::size_t c) const {
    if (r >= rows_ || c >= cols_) throw std::out_of_range("Array2D index out of range");
}

// The widths and places of the List View's columns of names. A column is
// as wide as the names measured in it; one never measured (not yet drawn)
// is taken as a guessed width, so that the places of the columns, the
// width of them all and the column at a point come out of the columns
// measured alone, whatever the folder's size: a prefix sum over what the
// measured widths differ from the guess (a Fenwick tree), each question
// and each new width a few steps by halves.
#pragma once
#include <vector>

namespace FileDialog {

class ListColumns {
public:
    // Every column unmeasured, guess wide (at least 1).
    void reset(int guess);
    int guess() const { return guess_; }

    // The number of columns; those added are unmeasured, those let go
    // forgotten.
    void setCount(int columns);
    int count() const { return count_; }

    bool measured(int column) const;
    // Whether the column's width changed.
    bool setWidth(int column, int width);
    int width(int column) const;
    // Where the column starts: the widths of those before it.
    long long left(int column) const;
    long long total() const { return left(count_); }
    // The column that holds x (measured from the first column's start);
    // -1 where there is none there.
    int at(long long x) const;

private:
    void add(int column, long long delta);
    long long before(int column) const;  // the deltas of the columns before column

    int guess_ = 1;
    int count_ = 0;
    std::vector<int> widths_;        // 0: unmeasured
    std::vector<long long> deltas_;  // the Fenwick tree over width - guess, 1-based
};

}  // namespace FileDialog

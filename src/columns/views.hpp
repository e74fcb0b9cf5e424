// Views of a caller's arrays as the column reader is handed them: a list of
// integers or of fixed-length texts indexed 1..n, and a real array of rows
// by columns stored column after column. Each view knows its own size, so
// that no index the reader computes leaves the caller's storage.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>

#include "console/array1.hpp"
#include "console/text.hpp"

namespace columns {

// Integers indexed 1..size().
class IntList {
public:
    IntList(int32_t* data, int32_t size) : data_(data), size_(size < 0 ? 0 : size) {}
    template <std::size_t N>
    IntList(console::Array1<int32_t, N>& a) : data_(a.data()), size_(static_cast<int32_t>(N)) {}
    template <std::size_t N>
    IntList(int32_t (&a)[N]) : data_(a), size_(static_cast<int32_t>(N)) {}

    int32_t size() const { return size_; }
    int32_t& operator()(int32_t i) const {
        assert(i >= 1 && i <= size_);
        return data_[i - 1];
    }

private:
    int32_t* data_;
    int32_t size_;
};

// Fixed-length texts of one length, indexed 1..size().
class TextList {
public:
    TextList(char* data, std::size_t length, int32_t size)
        : data_(data), length_(length), size_(size < 0 ? 0 : size) {}
    template <std::size_t L, std::size_t N>
    TextList(console::Array1<console::Text<L>, N>& a)
        : data_(a(1).data()), length_(L), size_(static_cast<int32_t>(N)) {
        static_assert(sizeof(console::Text<L>) == L, "texts are stored without padding");
    }
    template <std::size_t L, std::size_t N>
    TextList(console::Text<L> (&a)[N]) : data_(a[0].data()), length_(L), size_(static_cast<int32_t>(N)) {
        static_assert(sizeof(console::Text<L>) == L, "texts are stored without padding");
    }

    int32_t size() const { return size_; }
    std::size_t length() const { return length_; }
    console::TextRef operator()(int32_t i) const {
        assert(i >= 1 && i <= size_);
        return {data_ + static_cast<std::size_t>(i - 1) * length_, length_};
    }

private:
    char* data_;
    std::size_t length_;
    int32_t size_;
};

// A real array of rows() by cols() values stored column after column (the
// row index varies fastest). Its columns may also lie apart, as two point
// buffers of one record do: then each column is given by its own pointer.
class RealColumns {
public:
    // One block of rows * cols values.
    RealColumns(float* data, int32_t rows, int32_t cols)
        : base_(data), columns_(nullptr), rows_(rows < 0 ? 0 : rows), cols_(cols < 0 ? 0 : cols) {}
    // Columns apart: columns[j - 1] holds the rows values of column j.
    RealColumns(float* const* columns, int32_t rows, int32_t cols)
        : base_(nullptr), columns_(columns), rows_(rows < 0 ? 0 : rows), cols_(cols < 0 ? 0 : cols) {}
    template <std::size_t R, std::size_t C>
    RealColumns(console::Array2<float, R, C>& a)
        : base_(a.v.data()), columns_(nullptr), rows_(static_cast<int32_t>(R)), cols_(static_cast<int32_t>(C)) {}

    int32_t rows() const { return rows_; }
    int32_t cols() const { return cols_; }
    float& operator()(int32_t i, int32_t j) const {
        assert(i >= 1 && i <= rows_ && j >= 1 && j <= cols_);
        if (columns_) return columns_[j - 1][i - 1];
        return base_[static_cast<std::size_t>(i - 1) + static_cast<std::size_t>(rows_) * static_cast<std::size_t>(j - 1)];
    }

private:
    float* base_;
    float* const* columns_;
    int32_t rows_;
    int32_t cols_;
};

}  // namespace columns

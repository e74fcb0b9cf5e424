// Arrays with index base 1, as the program's records are specified.
//
// Array1<T, N> holds N values indexed 1..N; Array2<T, R, C> holds R x C
// values indexed (1..R, 1..C) and stored column after column, so that one
// column (for example the values of one nodal plane) is a contiguous run.
// Indexes are checked in debug builds.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace console {

template <class T, std::size_t N>
struct Array1 {
    std::array<T, N> v{};

    T& operator()(std::ptrdiff_t i) {
        assert(i >= 1 && static_cast<std::size_t>(i) <= N);
        return v[static_cast<std::size_t>(i - 1)];
    }
    const T& operator()(std::ptrdiff_t i) const {
        assert(i >= 1 && static_cast<std::size_t>(i) <= N);
        return v[static_cast<std::size_t>(i - 1)];
    }
    static constexpr std::size_t size() { return N; }
    T* data() { return v.data(); }
    const T* data() const { return v.data(); }
    void fill(const T& x) { v.fill(x); }
};

template <class T, std::size_t R, std::size_t C>
struct Array2 {
    std::array<T, R * C> v{};

    T& operator()(std::ptrdiff_t i, std::ptrdiff_t j) {
        assert(i >= 1 && static_cast<std::size_t>(i) <= R && j >= 1 && static_cast<std::size_t>(j) <= C);
        return v[static_cast<std::size_t>(i - 1) + R * static_cast<std::size_t>(j - 1)];
    }
    const T& operator()(std::ptrdiff_t i, std::ptrdiff_t j) const {
        assert(i >= 1 && static_cast<std::size_t>(i) <= R && j >= 1 && static_cast<std::size_t>(j) <= C);
        return v[static_cast<std::size_t>(i - 1) + R * static_cast<std::size_t>(j - 1)];
    }
    // Column j as a contiguous run of R values.
    T* column(std::ptrdiff_t j) { return v.data() + R * static_cast<std::size_t>(j - 1); }
    const T* column(std::ptrdiff_t j) const { return v.data() + R * static_cast<std::size_t>(j - 1); }
    static constexpr std::size_t rows() { return R; }
    static constexpr std::size_t cols() { return C; }
    void fill(const T& x) { v.fill(x); }
};

}  // namespace console

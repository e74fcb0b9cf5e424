// Fixed-length, blank-padded texts.
//
// Every text value of the program has a fixed length: assigning a longer
// value keeps its first characters, a shorter one is padded with blanks.
// Routines that accept a text of any length take a std::string_view (in) or
// a TextRef (out); both are made from a Text<N> without copying.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace console {

// A writable view of a fixed-length text owned elsewhere.
class TextRef {
public:
    TextRef(char* data, std::size_t length) : data_(data), length_(length) {}

    std::size_t size() const { return length_; }
    char* data() { return data_; }
    const char* data() const { return data_; }
    std::string_view view() const { return {data_, length_}; }
    operator std::string_view() const { return view(); }
    char& operator[](std::size_t i) { return data_[i]; }

    // Cut or pad with blanks to the fixed length.
    void assign(std::string_view value) {
        const std::size_t n = std::min(value.size(), length_);
        std::copy_n(value.data(), n, data_);
        std::fill(data_ + n, data_ + length_, ' ');
    }
    void fill(char c) { std::fill(data_, data_ + length_, c); }

private:
    char* data_;
    std::size_t length_;
};

template <std::size_t N>
class Text {
public:
    Text() { chars_.fill(' '); }
    Text(std::string_view value) { assign(value); }
    Text(const char* value) { assign(value); }

    static constexpr std::size_t size() { return N; }
    std::string_view view() const { return {chars_.data(), N}; }
    operator std::string_view() const { return view(); }
    operator TextRef() { return ref(); }
    TextRef ref() { return {chars_.data(), N}; }
    std::string str() const { return std::string(view()); }
    char* data() { return chars_.data(); }
    const char* data() const { return chars_.data(); }
    char& operator[](std::size_t i) { return chars_[i]; }
    char operator[](std::size_t i) const { return chars_[i]; }

    Text& operator=(std::string_view value) {
        assign(value);
        return *this;
    }
    Text& operator=(const char* value) {
        assign(value);
        return *this;
    }
    void assign(std::string_view value) {
        const std::size_t n = std::min(value.size(), N);
        std::copy_n(value.data(), n, chars_.data());
        std::fill(chars_.begin() + n, chars_.end(), ' ');
    }
    void fill(char c) { chars_.fill(c); }

    // The text without trailing blanks.
    std::string_view trimmed_right() const {
        std::size_t n = N;
        while (n > 0 && chars_[n - 1] == ' ') --n;
        return {chars_.data(), n};
    }

    friend bool operator==(const Text& a, const Text& b) { return a.chars_ == b.chars_; }
    friend bool operator==(const Text& a, std::string_view b) {
        Text t(b);
        return a == t;
    }

private:
    std::array<char, N> chars_;
};

// Positions (1-based) of the first and last non-blank characters of a text.
// An all-blank text gives its length for both; a text of length 0 gives 1, 0.
// Only the blank counts as blank.
void textlen(int32_t& first, int32_t& last, std::string_view text);

// The text without leading and trailing blanks, as textlen delimits it
// (an all-blank text gives one blank).
std::string_view trimmed(std::string_view text);

// The parts one after the other, in one string sized once. Used in place of
// chains of `+` that begin with a literal, which GCC 12 warns of wrongly
// (-Wrestrict) once they are inlined.
std::string joined(std::initializer_list<std::string_view> parts);

// Character count of an integer: its digits, plus one for a minus sign.
void integlen(int32_t& count, int32_t value);
int32_t integlen(int32_t value);

}  // namespace console

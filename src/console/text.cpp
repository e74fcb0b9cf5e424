/*
 * Trims blanks, joins texts and counts the characters of integers, with 1-based positions as
 * textlen gives them.
 */
#include "console/text.hpp"

namespace console {

void textlen(int32_t& first, int32_t& last, std::string_view text) {
    const int32_t n = static_cast<int32_t>(text.size());
    first = 1;
    // Both scans stop at first == last, so an all-blank text of length 5 gives 5, 5.
    last = n;
    while (first < last && text[static_cast<std::size_t>(first - 1)] == ' ') ++first;
    while (first < last && text[static_cast<std::size_t>(last - 1)] == ' ') --last;
}

std::string_view trimmed(std::string_view text) {
    int32_t first = 0, last = 0;
    textlen(first, last, text);
    // Only a text of length 0 gives last < first; an all-blank text yields its final blank.
    if (last < first) return {};
    return text.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
}

std::string joined(std::initializer_list<std::string_view> parts) {
    std::size_t size = 0;
    for (const std::string_view part : parts) size += part.size();
    std::string out;
    out.reserve(size);
    for (const std::string_view part : parts) out.append(part);
    return out;
}

void integlen(int32_t& count, int32_t value) {
    // Widened to 64 bits so negating INT32_MIN cannot overflow; that value counts 11.
    int64_t v = value;
    count = 0;
    if (v < 0) {
        ++count;
        v = -v;
    }
    do {
        ++count;
        v /= 10;
    } while (v != 0);
}

int32_t integlen(int32_t value) {
    int32_t c = 0;
    integlen(c, value);
    return c;
}

}  // namespace console

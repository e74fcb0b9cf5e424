// Helpers of the attribute tests: the captured console output as lines.
#pragma once

#include <string>
#include <vector>

namespace plot_test {

inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Whether `wanted` appears in `text` as consecutive whole lines.
inline bool has_lines(const std::string& text, const std::vector<std::string>& wanted) {
    const std::vector<std::string> lines = lines_of(text);
    if (wanted.empty()) return true;
    for (std::size_t i = 0; i + wanted.size() <= lines.size(); ++i) {
        bool all = true;
        for (std::size_t k = 0; k < wanted.size() && all; ++k) all = lines[i + k] == wanted[k];
        if (all) return true;
    }
    return false;
}

// How many lines of `text` equal `line`.
inline int count_lines(const std::string& text, const std::string& line) {
    int n = 0;
    for (const std::string& l : lines_of(text)) n += l == line ? 1 : 0;
    return n;
}

}  // namespace plot_test

// Compares pictures of the plot: the window's content as the program read
// it back (PPM), a screenshot of the window (XWD, as xwd writes it) and the
// PostScript file rendered by Ghostscript at 90 dots per inch (PPM).
//
//   image_compare marks SCREEN.ppm PS.ppm   the centres of the test
//        picture's marks agree within one pixel (pictures aligned at their
//        lower-left corners, 35.433071 pixels per cm)
//   image_compare same SHOT.xwd CONTENT.ppm    every pixel equal, and not
//        every pixel white
//   image_compare differ SHOT.xwd CONTENT.ppm  some pixels differ
//   image_compare drawn SHOT.xwd               at least 1% of the pixels
//        are not white
// Exit status 0 when the check holds, 1 when not, 2 for an unreadable file.
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "picture.hpp"

namespace {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> rgb;  // rows from the top
    uint32_t at(int x, int y_up) const {
        const int row = height - 1 - y_up;
        if (x < 0 || x >= width || row < 0 || row >= height) return 0xFFFFFF;
        return rgb[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    }
};

bool read_file(const char* path, std::string& data) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    data.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return true;
}

bool read_ppm(const char* path, Image& image) {
    std::string d;
    if (!read_file(path, d)) return false;
    std::size_t pos = 0;
    auto token = [&]() {
        while (pos < d.size()) {
            if (d[pos] == '#') {
                while (pos < d.size() && d[pos] != '\n') ++pos;
            } else if (std::isspace(static_cast<unsigned char>(d[pos]))) {
                ++pos;
            } else {
                break;
            }
        }
        const std::size_t start = pos;
        while (pos < d.size() && !std::isspace(static_cast<unsigned char>(d[pos]))) ++pos;
        return d.substr(start, pos - start);
    };
    if (token() != "P6") return false;
    image.width = std::stoi(token());
    image.height = std::stoi(token());
    if (std::stoi(token()) != 255) return false;
    ++pos;
    const std::size_t n = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    if (d.size() < pos + 3 * n) return false;
    image.rgb.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto* p = reinterpret_cast<const unsigned char*>(d.data() + pos + 3 * i);
        image.rgb[i] = (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
    }
    return true;
}

uint32_t big32(const std::string& d, std::size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(d.data() + at);
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// A 24- or 32-bit true-colour screenshot of xwd.
bool read_xwd(const char* path, Image& image) {
    std::string d;
    if (!read_file(path, d) || d.size() < 100) return false;
    const uint32_t header_size = big32(d, 0);
    const uint32_t width = big32(d, 16);
    const uint32_t height = big32(d, 20);
    const uint32_t byte_order = big32(d, 28);
    const uint32_t bits_per_pixel = big32(d, 44);
    const uint32_t bytes_per_line = big32(d, 48);
    const uint32_t red_mask = big32(d, 56);
    const uint32_t ncolors = big32(d, 76);
    if (bits_per_pixel != 32 || red_mask != 0xFF0000u) return false;
    const std::size_t data = header_size + 12u * ncolors;
    if (d.size() < data + static_cast<std::size_t>(bytes_per_line) * height) return false;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.rgb.resize(static_cast<std::size_t>(width) * height);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            const std::size_t at = data + static_cast<std::size_t>(y) * bytes_per_line + 4u * x;
            const auto* p = reinterpret_cast<const unsigned char*>(d.data() + at);
            const uint32_t v = byte_order == 0 ? (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0] : big32(d, at);
            image.rgb[static_cast<std::size_t>(y) * width + x] = v & 0xFFFFFFu;
        }
    return true;
}

bool read_any(const char* path, Image& image) {
    const std::string p(path);
    return p.size() > 4 && p.substr(p.size() - 4) == ".xwd" ? read_xwd(path, image) : read_ppm(path, image);
}

// The centre of the dark pixels within r pixels of (cx, cy), in device
// units (pixel centres at half units).
bool dark_centre(const Image& image, float cx, float cy, int r, float& x, float& y) {
    double sx = 0.0, sy = 0.0;
    int n = 0;
    for (int py = static_cast<int>(cy) - r; py <= static_cast<int>(cy) + r; ++py)
        for (int px = static_cast<int>(cx) - r; px <= static_cast<int>(cx) + r; ++px) {
            const uint32_t v = image.at(px, py);
            if (((v >> 16) & 0xFF) < 96 && ((v >> 8) & 0xFF) < 96 && (v & 0xFF) < 96) {
                sx += px + 0.5;
                sy += py + 0.5;
                ++n;
            }
        }
    if (n == 0) return false;
    x = static_cast<float>(sx / n);
    y = static_cast<float>(sy / n);
    return true;
}

int marks(const Image& a, const Image& b) {
    constexpr float kPxPerCm = 35.433071f;
    int bad = 0;
    for (const auto& m : screen_test::kMarks) {
        const float ex = m[0] * kPxPerCm, ey = m[1] * kPxPerCm;
        float ax = 0, ay = 0, bx = 0, by = 0;
        const bool in_a = dark_centre(a, ex, ey, 20, ax, ay);
        const bool in_b = dark_centre(b, ex, ey, 20, bx, by);
        std::printf("mark %5.1f %5.1f cm: expected %7.2f %7.2f, screen %7.2f %7.2f, PostScript %7.2f %7.2f\n", m[0],
                    m[1], ex, ey, ax, ay, bx, by);
        if (!in_a || !in_b || std::fabs(ax - bx) > 1.0f || std::fabs(ay - by) > 1.0f || std::fabs(ax - ex) > 1.0f ||
            std::fabs(ay - ey) > 1.0f)
            ++bad;
    }
    return bad == 0 ? 0 : 1;
}

long differing(const Image& a, const Image& b) {
    if (a.width != b.width || a.height != b.height) return -1;
    long n = 0;
    for (std::size_t i = 0; i < a.rgb.size(); ++i) n += a.rgb[i] != b.rgb[i] ? 1 : 0;
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "drawn" && argc == 3) {
        Image a;
        if (!read_any(argv[2], a)) return 2;
        long ink = 0;
        for (uint32_t v : a.rgb) ink += v != 0xFFFFFFu ? 1 : 0;
        std::printf("%s: %ld of %zu pixels drawn\n", argv[2], ink, a.rgb.size());
        return ink * 100 >= static_cast<long>(a.rgb.size()) ? 0 : 1;
    }
    if (argc != 4) {
        std::fprintf(stderr, "usage: image_compare marks|same|differ A B, or drawn A\n");
        return 2;
    }
    Image a, b;
    if (!read_any(argv[2], a) || !read_any(argv[3], b)) {
        std::fprintf(stderr, "cannot read %s or %s\n", argv[2], argv[3]);
        return 2;
    }
    if (what == "marks") return marks(a, b);
    const long n = differing(a, b);
    std::printf("%dx%d and %dx%d: %ld pixels differ\n", a.width, a.height, b.width, b.height, n);
    bool blank = true;
    for (uint32_t v : b.rgb) blank = blank && v == 0xFFFFFFu;
    if (blank) std::printf("%s is blank\n", argv[3]);
    if (what == "same") return n == 0 && !blank ? 0 : 1;
    if (what == "differ") return n != 0 ? 0 : 1;
    return 2;
}

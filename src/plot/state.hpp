// The plot state shared by the plotting library and the plot driver.
//
//  plt1blk   coordinate transforms of the 40 subplots and the
//            centimetre-to-device link of the open plot;
//  plt2blk   colour table and current drawing attributes;
//  pltcharblk subplot titles and colour names;
//  pltbuff1  the 501-point plot buffer in device units.
//
// Every field starts at zero (texts: blanks) when the program starts; the
// attribute and scaling set-ups give them their defaults at start-up.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

#include "console/array1.hpp"
#include "console/text.hpp"

namespace plot {

inline constexpr int32_t kSubplots = 40;     // subplots 1..40
inline constexpr int32_t kPlotBuffer = 501;  // points of the plot buffer
inline constexpr int32_t kColours = 19;      // colour indexes 0..18

// A 1-based array of A x B x C values, stored with the first index varying
// fastest: a 2x2 matrix per subplot is (1,1), (2,1), (1,2), (2,2), subplot
// after subplot.
template <class T, std::size_t A, std::size_t B, std::size_t C>
struct Array3 {
    std::array<T, A * B * C> v{};

    T& operator()(std::ptrdiff_t i, std::ptrdiff_t j, std::ptrdiff_t k) {
        return v[offset(i, j, k)];
    }
    const T& operator()(std::ptrdiff_t i, std::ptrdiff_t j, std::ptrdiff_t k) const {
        return v[offset(i, j, k)];
    }
    // The A x B block of index k as a contiguous run (a matrix of a subplot).
    T* block(std::ptrdiff_t k) { return v.data() + A * B * static_cast<std::size_t>(k - 1); }
    const T* block(std::ptrdiff_t k) const { return v.data() + A * B * static_cast<std::size_t>(k - 1); }
    void fill(const T& x) { v.fill(x); }

private:
    static std::size_t offset(std::ptrdiff_t i, std::ptrdiff_t j, std::ptrdiff_t k) {
        assert(i >= 1 && static_cast<std::size_t>(i) <= A && j >= 1 && static_cast<std::size_t>(j) <= B &&
               k >= 1 && static_cast<std::size_t>(k) <= C);
        return static_cast<std::size_t>(i - 1) +
               A * (static_cast<std::size_t>(j - 1) + B * static_cast<std::size_t>(k - 1));
    }
};

// Coordinate transforms. In an origin array the first index is the
// coordinate (1 = x, 2 = y) and the second the subplot; in a matrix array
// element (i, j) multiplies input coordinate j to give output coordinate i.
struct plt1blk {
    console::Array2<float, 2, kSubplots> cm0tode{};        // device origin of the page point (0 cm, 0 cm)
    console::Array2<float, 2, 2> cmtode{};                 // cm to device units, one for all subplots
    float cmtodelen = 0.0f;                                // device units per cm
    console::Array2<float, 2, kSubplots> us0tode{};        // user to device: origin
    Array3<float, 2, 2, kSubplots> ustode{};               // user to device: matrix
    console::Array2<float, 2, kSubplots> us0tocm{};        // user to cm: page origin (cm)
    Array3<float, 2, 2, kSubplots> ustocm{};               // user to cm: cm per user unit
    console::Array2<float, 2, kSubplots> cm0tous{};        // cm to user: origin
    Array3<float, 2, 2, kSubplots> cmtous{};               // cm to user: matrix
    console::Array2<float, 2, kSubplots> usmintocm{};      // window corner on the page (cm), as last given to sus2cm3
    Array3<float, 2, 2, kSubplots> usextr{};               // user window: (1,1) xumin (2,1) xumax (1,2) yumin (2,2) yumax
    console::Array2<float, 2, kSubplots> cmaxlength{};     // window lengths on the page (cm)
    console::Array1<int32_t, kSubplots> isoxy{};           // 1: equal X and Y scales
    int32_t isubplot = 0;                                  // the current subplot, 1..40
};

// Colour table and current attributes. Colour indexes run 0..18 (0 is the
// background), so the colour arrays are indexed from 0.
struct plt2blk {
    std::array<float, kColours> red{};    // percent 0..100
    std::array<float, kColours> green{};
    std::array<float, kColours> blue{};
    float linewidth = 0.0f;    // cm
    float textsize = 0.0f;     // text height, cm
    float textangle = 0.0f;    // degrees
    float symbolsize = 0.0f;   // full width of a symbol, cm
    int32_t colornb = 0;       // number of colours in use, 1..18
    int32_t icurcolor = 0;     // colour last written by the PostScript driver (only it writes this)
    int32_t icolorplot = 0;    // 1 colour plot, 0 black and white
    int32_t ispare = 0;
    int32_t ilinecolor = 0;    // colour index of lines and outlines
    int32_t ifillstyle = 0;    // 0 hollow, 1 filled
    int32_t ifillcolor = 0;    // colour index of polygon interiors
    int32_t itextalign = 0;    // alignment code -11..11
    int32_t itextfont = 0;     // font number 1..16
    int32_t itextcolor = 0;    // colour index of texts
    int32_t isymboltype = 0;   // symbol type; negative: filled
};

struct pltcharblk {
    console::Array1<console::Text<20>, kSubplots> subplotitle{};  // names of the subplots
    std::array<console::Text<8>, kColours> colornam{};             // names of the colours 0..18
};

// The plot buffer: every polyline, polygon and symbol goes to the driver
// through it, converted to device units in place.
struct pltbuff1 {
    console::Array1<float, kPlotBuffer> xdevbuff{};
    console::Array1<float, kPlotBuffer> ydevbuff{};
};

// The one instance of each record.
extern plt1blk plt1;
extern plt2blk plt2;
extern pltcharblk pltchar;
extern pltbuff1 pltbuff;

// The current subplot as an index into the subplot arrays: isubplot when it
// lies in 1..40, else 1 (isubplot is 0 until the first subplot selection).
int32_t current_subplot();

}  // namespace plot

// Common set-up of the map-layer tests: an open plot on the recording driver
// whose map subplot maps one user unit to one device unit, the line-file
// plotter at its defaults, and a private folder for the files of a test.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "console/text.hpp"
#include "mapping/contours.hpp"
#include "mapping/layer_deps.hpp"
#include "mapping/projection.hpp"
#include "mapping/linefiles.hpp"
#include "plot/lifecycle.hpp"
#include "plot/plot_fixture.hpp"
#include "plot/setups.hpp"

namespace layers_test {

using plot_test::driver_log;

// A point handed to the driver, in device units (= map coordinates here).
struct Pt {
    float x, y;
    int pen;  // deplot: 0 move, 1 draw; deline: -1
};

class LayersTest : public plot_test::PlotTest {
protected:
    void SetUp() override {
        PlotTest::SetUp();
        open_unit_plot();
        // Spherical Mercator centred on (0, 45 N), and the line-file
        // settings at their defaults.
        int32_t iproj = 15;
        mapping::sprojll2(iproj, 5);
        dir = std::filesystem::temp_directory_path() /
              ("kov_layers_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        driver_log.clear();
        out.clear();
    }
    void TearDown() override {
        PlotTest::TearDown();
        std::filesystem::remove_all(dir);
    }

    // Writes a file of the test's folder and returns its path.
    std::string file(const std::string& name, const std::string& content) const {
        const auto path = dir / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    // Runs the line-file plotter on one file of a kind, with the box given,
    // then leaves its menu.
    void run_file(int kind, const std::string& path, float lonmin, float lonmax, float latmin, float latmax) {
        answers(std::to_string(kind) + "\n" + path + "\n99\n");
        mapping::contours1(lonmin, lonmax, latmin, latmax, 1);
    }
    void run_text(int kind, const std::string& content, float lonmin = -180, float lonmax = 180,
                  float latmin = -90, float latmax = 90) {
        run_file(kind, file("lines.txt", content), lonmin, lonmax, latmin, latmax);
    }

    // The map point of a longitude and latitude in degrees.
    static Pt at(float lon_deg, float lat_deg, int pen) {
        float x = lon_deg * 0.017453292f, y = lat_deg * 0.017453292f;
        mapping::projlln(&x, &y, &x, &y, 1);
        return {x, y, pen};
    }

    // Pen moves and draws in the order the driver got them.
    static std::vector<Pt> pens() {
        std::vector<Pt> p;
        for (const auto& c : driver_log)
            if (c.entry == "deplot") p.push_back({c.x[0], c.y[0], c.i});
        return p;
    }
    // The points of each polyline handed to the driver.
    static std::vector<std::vector<Pt>> polylines() {
        std::vector<std::vector<Pt>> lines;
        for (const auto& c : driver_log) {
            if (c.entry != "deline") continue;
            lines.emplace_back();
            for (std::size_t k = 0; k < c.x.size(); ++k) lines.back().push_back({c.x[k], c.y[k], -1});
        }
        return lines;
    }

    // The strokes the driver was given: each pen move starts one, each draw
    // adds to it, each polyline is one.
    static std::vector<std::vector<Pt>> strokes() {
        std::vector<std::vector<Pt>> s;
        for (const auto& c : driver_log) {
            if (c.entry == "deplot") {
                if (c.i == 0 || s.empty()) s.emplace_back();
                s.back().push_back({c.x[0], c.y[0], c.i});
            } else if (c.entry == "deline") {
                s.emplace_back();
                for (std::size_t k = 0; k < c.x.size(); ++k) s.back().push_back({c.x[k], c.y[k], -1});
            }
        }
        return s;
    }

    std::filesystem::path dir;
};

// Points equal to single-precision rounding.
inline ::testing::AssertionResult same_points(const std::vector<Pt>& got, const std::vector<Pt>& want) {
    if (got.size() != want.size())
        return ::testing::AssertionFailure() << got.size() << " points, expected " << want.size();
    for (std::size_t k = 0; k < got.size(); ++k) {
        const bool close = std::abs(got[k].x - want[k].x) <= 2e-5f * (1 + std::abs(want[k].x)) &&
                           std::abs(got[k].y - want[k].y) <= 2e-5f * (1 + std::abs(want[k].y));
        if (!close || got[k].pen != want[k].pen)
            return ::testing::AssertionFailure() << "point " << k << ": (" << got[k].x << ", " << got[k].y << ", "
                                                 << got[k].pen << ") expected (" << want[k].x << ", " << want[k].y
                                                 << ", " << want[k].pen << ")";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace layers_test

/*
 * Checks the scaling of pictures on a single grey raster of 3 x 2 pixels, which is kept as it is,
 * shrunk and stretched.
 */
#include "forms/raster.h"

#include <gtest/gtest.h>

namespace forms {
namespace {

// The height follows from the number of values, which must be a multiple of the width.
Raster greys(std::size_t width, const std::vector<std::uint8_t>& values) {
    Raster raster{.width = width, .height = values.size() / width, .pixels = {}};
    for (const std::uint8_t value : values) {
        raster.pixels.push_back({value, value, value, 255});
    }
    return raster;
}

TEST(Stretch, AveragesTheAreaThatEachNewPixelCovers) {
    const Raster source = greys(3, {0, 90, 240,  //
                                    60, 150, 0});
    // With two columns for three, each covers one and a half: (0 + 90 / 2) / 1.5 = 30. With three
    // rows for two, the middle one takes half of each: (0 + 60) / 2 = 30.
    for (const Raster& expected : {
             source,
             greys(1, {90}),
             greys(2, {30, 190, 90, 50}),
             greys(3, {0, 90, 240, 30, 120, 120, 60, 150, 0}),
         }) {
        EXPECT_EQ(stretch(source, expected.width, expected.height).pixels, expected.pixels)
            << expected.width << " x " << expected.height;
    }
}

}  // namespace
}  // namespace forms

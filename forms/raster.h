#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace forms {

/// A decoded picture, top row first.
struct Raster {
    /// Blue, green, red and alpha. The colours are already multiplied by the alpha, so that
    /// averaging neighbours leaves no dark fringe where a picture ends.
    using Channels = std::array<std::uint8_t, 4>;

    std::size_t width = 0;
    std::size_t height = 0;
    std::vector<Channels> pixels = std::vector<Channels>(width * height);
};

/// Scales each axis by itself. A new pixel is the mean of the old area that it covers, which keeps
/// edges smooth and thin lines unbroken.
Raster stretch(const Raster& source, std::size_t width, std::size_t height);

}  // namespace forms

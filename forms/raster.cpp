#include "forms/raster.h"

#include <algorithm>

#include "forms/error.h"

namespace forms {
namespace {

/// Stretches every row to `length` pixels and lays it down as a column, so that a second pass
/// stretches the other axis and turns the picture back.
Raster stretchRowsIntoColumns(const Raster& source, std::size_t length) {
    if (source.width == 0) {
        throw RuntimeError{"An empty picture cannot be stretched"};
    }
    Raster result{.width = source.height, .height = length};
    for (std::size_t row = 0; row < source.height; ++row) {
        for (std::size_t target = 0; target < length; ++target) {
            // In steps of which an old pixel has `length` and a new one `source.width`, every
            // overlap is a whole number.
            const std::size_t begin = target * source.width;
            const std::size_t end = begin + source.width;
            std::array<std::size_t, 4> sums{};
            for (std::size_t old = begin / length; old * length < end; ++old) {
                const std::size_t overlap =
                    std::min(end, (old + 1) * length) - std::max(begin, old * length);
                for (std::size_t channel = 0; channel < sums.size(); ++channel) {
                    sums[channel] += overlap * source.pixels[row * source.width + old][channel];
                }
            }
            std::ranges::transform(
                sums, result.pixels[target * result.width + row].begin(), [&](std::size_t sum) {
                    return static_cast<std::uint8_t>((sum + source.width / 2) / source.width);
                });
        }
    }
    return result;
}

}  // namespace

Raster stretch(const Raster& source, std::size_t width, std::size_t height) {
    return stretchRowsIntoColumns(stretchRowsIntoColumns(source, width), height);
}

}  // namespace forms

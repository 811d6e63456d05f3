#include "forms/raster.h"

#include <algorithm>

namespace forms {
namespace {

/// An old row or column, and the part of a new one that it fills.
struct Share {
    std::size_t index;
    float weight;
};

using Shares = std::vector<Share>;

/// What each new row or column of one axis is made of.
std::vector<Shares> sharesAlong(std::size_t oldLength, std::size_t newLength) {
    std::vector<Shares> axis(newLength);
    for (std::size_t target = 0; target < newLength; ++target) {
        // In steps of which an old pixel has `newLength` and a new one `oldLength`, every overlap
        // is a whole number.
        const std::size_t begin = target * oldLength;
        const std::size_t end = begin + oldLength;
        for (std::size_t old = begin / newLength; old * newLength < end; ++old) {
            const std::size_t overlap =
                std::min(end, (old + 1) * newLength) - std::max(begin, old * newLength);
            axis[target].push_back(
                {old, static_cast<float>(overlap) / static_cast<float>(oldLength)});
        }
    }
    return axis;
}

Raster::Channels mean(const Raster& source, const Shares& rows, const Shares& columns) {
    std::array sums{0.5f, 0.5f, 0.5f, 0.5f};  // The halves make the cast below round.
    for (const Share& row : rows) {
        for (const Share& column : columns) {
            const Raster::Channels& old = source.pixels[row.index * source.width + column.index];
            for (std::size_t channel = 0; channel < sums.size(); ++channel) {
                sums[channel] += row.weight * column.weight * static_cast<float>(old[channel]);
            }
        }
    }
    Raster::Channels mixed{};
    std::ranges::transform(sums, mixed.begin(),
                           [](float sum) { return static_cast<std::uint8_t>(sum); });
    return mixed;
}

}  // namespace

Raster stretch(const Raster& source, std::size_t width, std::size_t height) {
    const std::vector<Shares> across = sharesAlong(source.width, width);
    Raster result{.width = width, .height = height};
    auto next = result.pixels.begin();
    for (const Shares& rows : sharesAlong(source.height, height)) {
        for (const Shares& columns : across) {
            *next++ = mean(source, rows, columns);
        }
    }
    return result;
}

}  // namespace forms

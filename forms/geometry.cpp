/*
 * Converts between twips and the pixels of one screen, and works out which pixels boxes hold and
 * share.
 */
#include "forms/geometry.h"

#include <algorithm>
#include <cmath>

namespace forms {
namespace {

constexpr int twipsPerInch = 1440;
constexpr int twipsPerPoint = 20;

}  // namespace

bool PixelBox::contains(Pixel pixel) const {
    return left <= pixel.x && pixel.x < right && top <= pixel.y && pixel.y < bottom;
}

PixelBox intersection(const PixelBox& a, const PixelBox& b) {
    // Boxes that do not overlap give a `right` not above `left`, or a `bottom` not above `top`,
    // which `empty` reports.
    return {.left = std::max(a.left, b.left),
            .top = std::max(a.top, b.top),
            .right = std::min(a.right, b.right),
            .bottom = std::min(a.bottom, b.bottom)};
}

int Scale::pixels(double twips) const {
    return static_cast<int>(std::lround(twips * dotsPerInch_ / twipsPerInch));
}

PixelBox Scale::pixels(const Box& box) const {
    // At 96 dots per inch, a width of 100 twips covers pixels 0 to 7 from left 0, but 1 to 7 from
    // left 8.
    return {.left = pixels(box.left),
            .top = pixels(box.top),
            .right = pixels(box.left + box.width),
            .bottom = pixels(box.top + box.height)};
}

int Scale::fontPixels(double points) const { return pixels(points * twipsPerPoint); }

Size Scale::twips(int width, int height) const {
    // Divided as floats: at 168 dots per inch a pixel is 8.57 twips, not 8.
    const float twipsPerPixel = twipsPerInch / static_cast<float>(dotsPerInch_);
    return {.Width = static_cast<float>(width) * twipsPerPixel,
            .Height = static_cast<float>(height) * twipsPerPixel};
}

}  // namespace forms

#pragma once

namespace forms {

/// A place and a size in twips (1/1440 inch).
struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

/// The size of a window or of the screen, in twips.
struct Size {
    float Width = 0;
    float Height = 0;
};

struct Pixel {
    int x = 0;
    int y = 0;
};

/// A rectangle of pixels. `right` and `bottom` lie just outside it.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return width() <= 0 || height() <= 0; }
    bool contains(Pixel pixel) const;
    bool operator==(const PixelBox&) const = default;
};

PixelBox intersection(const PixelBox& a, const PixelBox& b);

/// Converts between twips and the pixels of one screen.
class Scale {
public:
    explicit Scale(int dotsPerInch) : dotsPerInch_{dotsPerInch} {}

    int pixels(double twips) const;
    /// Rounds the edges, not the size, so that equal gaps between boxes stay equal.
    PixelBox pixels(const Box& box) const;
    int fontPixels(double points) const;
    Size twips(int width, int height) const;

private:
    int dotsPerInch_;
};

}  // namespace forms

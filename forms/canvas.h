#pragma once

#include <string_view>

#include "forms/geometry.h"
#include "forms/style.h"

namespace forms {

class Image;

enum class Edge { raised, sunken, etched };

/// What a front end lends a form to paint itself on. Boxes count from the client area's corner.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// Confines what follows to `box`, in place of any earlier limit.
    virtual void clipTo(const PixelBox& box) = 0;
    virtual void fill(const PixelBox& box, Colour colour) = 0;
    /// Draws along the rim of `box` and returns the room left inside.
    virtual PixelBox drawEdge(const PixelBox& box, Edge edge) = 0;
    /// Starts at the top of `box`, breaks lines at blanks, and cuts off what does not fit.
    virtual void drawText(const PixelBox& box, std::u16string_view text,
                          const TextStyle& style) = 0;
    /// Stretches the image's picture over `box`; where it is transparent, what is there stays.
    virtual void drawPicture(const PixelBox& box, const Image& image) = 0;
};

}  // namespace forms

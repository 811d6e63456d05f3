#pragma once

#include "forms/canvas.h"
#include "forms/win32/pictures.h"
#include "forms/win32/surface.h"

namespace forms::win32 {

Owned<HFONT> createFont(const Font& font, const Scale& scale);

/// Paints one area of a window in memory and then shows it in one step, so that nothing flickers.
class GdiCanvas final : public Canvas {
public:
    GdiCanvas(const PixelBox& area, const Scale& scale, const Pictures& pictures);

    void clipTo(const PixelBox& box) override;
    void fill(const PixelBox& box, Colour colour) override;
    PixelBox drawEdge(const PixelBox& box, Edge edge) override;
    void drawText(const PixelBox& box, std::u16string_view text, const TextStyle& style) override;
    void drawPicture(const PixelBox& box, const Image& image) override;

    /// One line in the middle of `box`.
    void drawButtonCaption(const PixelBox& box, std::u16string_view text, const Font& font);
    void drawFocusMark(const PixelBox& box);

    void showOn(HDC window) const;

private:
    void write(const PixelBox& box, std::u16string_view text, const TextStyle& style, UINT format);

    PixelBox area_;
    Scale scale_;
    const Pictures& pictures_;
    Surface surface_;
};

}  // namespace forms::win32

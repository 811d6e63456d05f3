/*
 * Draws or measures text with the system's own DrawText, so that tests can compare it with what
 * the game shows. Both functions go through one helper that selects the font at the screen's DPI
 * and breaks lines at words. One returns the picture, the other only the height.
 */
#include "tests/window/text.h"

#include "forms/win32/gdi_canvas.h"

namespace {

using namespace forms::win32;

int write(const Surface& surface, RECT box, std::u16string_view text, const forms::Font& font,
          UINT format) {
    // Declared before the selection and so destroyed after it: a font must not be deleted while it
    // is selected.
    const Owned<HFONT> handle = createFont(font, forms::Scale{screenDpi()});
    const Selection selection{surface.dc(), handle.get()};
    return DrawTextW(surface.dc(), wide(text).c_str(), -1, &box, DT_WORDBREAK | format);
}

}  // namespace

Screenshot centredText(const forms::PixelBox& box, std::u16string_view text,
                       const forms::Font& font, forms::Colour ink, forms::Colour ground) {
    const Surface surface{box.width(), box.height()};
    const RECT all{0, 0, box.width(), box.height()};
    SetDCBrushColor(surface.dc(), static_cast<COLORREF>(ground));
    FillRect(surface.dc(), &all, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    // Otherwise the letters would stand on boxes of the background colour instead of the ground
    // just filled in.
    SetBkMode(surface.dc(), TRANSPARENT);
    SetTextColor(surface.dc(), static_cast<COLORREF>(ink));
    write(surface, all, text, font, DT_CENTER);
    return Screenshot::of(surface.dc(), toBox(all));
}

int heightOf(std::u16string_view text, const forms::Font& font, int width) {
    // DT_CALCRECT draws nothing and only works out the height, so a surface of one pixel is enough
    // and the box can start with no height.
    return write(Surface{1, 1}, {0, 0, width, 0}, text, font, DT_CALCRECT);
}

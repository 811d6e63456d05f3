/*
 * Draws into a surface in memory that covers one area of a window, while callers keep using the
 * window's coordinates. The constructor sets up that shift, the drawing methods paint over one
 * another in the order of the calls, and `showOn` copies the result out at the end. Both kinds of
 * text go through `write`. Pictures are looked up ready scaled in a map that must outlive the
 * canvas.
 */
#include "forms/win32/gdi_canvas.h"

namespace forms::win32 {
namespace {

UINT edgeKind(Edge edge) {
    switch (edge) {
        case Edge::raised:
            return EDGE_RAISED;
        case Edge::sunken:
            return EDGE_SUNKEN;
        default:
            return EDGE_ETCHED;
    }
}

UINT alignmentFormat(Alignment alignment) {
    switch (alignment) {
        case Alignment::centre:
            return DT_CENTER;
        case Alignment::right:
            return DT_RIGHT;
        default:
            return DT_LEFT;
    }
}

}  // namespace

Owned<HFONT> createFont(const Font& font, const Scale& scale) {
    LOGFONTW wanted{};
    wanted.lfHeight = -scale.fontPixels(font.points);  // Negative for the em, not the line height.
    wanted.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    wanted.lfItalic = static_cast<BYTE>(font.italic);
    wanted.lfUnderline = static_cast<BYTE>(font.underline);
    wanted.lfCharSet = static_cast<BYTE>(font.characterSet);
    // `copy` adds no terminator. The structure starts zeroed and at most 31 of its 32 characters
    // are written, so the last one stays zero.
    wide(font.face).copy(wanted.lfFaceName, LF_FACESIZE - 1);
    return Owned<HFONT>{check(CreateFontIndirectW(&wanted), "CreateFontIndirect")};
}

GdiCanvas::GdiCanvas(const PixelBox& area, const Scale& scale, const Pictures& pictures)
    : area_{area}, scale_{scale}, pictures_{pictures}, surface_{area.width(), area.height()} {
    // Shifts the origin: for an area that starts at (100, 50), drawing at (100, 50) lands on the
    // surface's first pixel.
    check(SetWindowOrgEx(surface_.dc(), area.left, area.top, nullptr), "SetWindowOrgEx");
    // Otherwise each piece of text would paint a box of background colour behind its letters.
    check(SetBkMode(surface_.dc(), TRANSPARENT), "SetBkMode");
}

void GdiCanvas::clipTo(const PixelBox& box) {
    // IntersectClipRect can only shrink the clip, so the previous one is dropped first. Without
    // this, clipping to one box and then to a box beside it would leave nothing to draw on.
    check(SelectClipRgn(surface_.dc(), nullptr), "SelectClipRgn");
    check(IntersectClipRect(surface_.dc(), box.left, box.top, box.right, box.bottom),
          "IntersectClipRect");
}

void GdiCanvas::fill(const PixelBox& box, Colour colour) {
    const RECT rect = toRect(box);
    // The stock DC brush takes its colour from the context, so there is no brush to create and
    // free for each fill.
    SetDCBrushColor(surface_.dc(), static_cast<COLORREF>(colour));
    check(FillRect(surface_.dc(), &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH))),
          "FillRect");
}

PixelBox GdiCanvas::drawEdge(const PixelBox& box, Edge edge) {
    RECT rect = toRect(box);
    // BF_ADJUST shrinks `rect` to the inside of the edge. A raised edge is two pixels wide, so {0,
    // 0, 80, 25} becomes {2, 2, 78, 23}.
    check(DrawEdge(surface_.dc(), &rect, edgeKind(edge), BF_RECT | BF_ADJUST), "DrawEdge");
    return toBox(rect);
}

void GdiCanvas::drawText(const PixelBox& box, std::u16string_view text, const TextStyle& style) {
    write(box, text, style, DT_WORDBREAK);
}

void GdiCanvas::drawPicture(const PixelBox& box, const Image& image) {
    // A constant alpha of 255 leaves only the alpha of each pixel to count. AC_SRC_ALPHA expects
    // colours already multiplied by it, as Raster holds them.
    constexpr BLENDFUNCTION byOwnAlpha{.BlendOp = AC_SRC_OVER,
                                       .BlendFlags = 0,
                                       .SourceConstantAlpha = 255,
                                       .AlphaFormat = AC_SRC_ALPHA};
    // The box's size serves for source and target alike, so nothing is scaled here. It must be the
    // size to which `loadPictures` stretched the picture, and `at` throws for an image that was
    // not loaded.
    check(GdiAlphaBlend(surface_.dc(), box.left, box.top, box.width(), box.height(),
                        pictures_.at(&image).dc(), 0, 0, box.width(), box.height(), byOwnAlpha),
          "GdiAlphaBlend");
}

void GdiCanvas::drawButtonCaption(const PixelBox& box, std::u16string_view text, const Font& font) {
    // DT_VCENTER works only together with DT_SINGLELINE. As no colour is given, `write` takes the
    // system's.
    write(box, text, {.font = font, .alignment = Alignment::centre}, DT_SINGLELINE | DT_VCENTER);
}

void GdiCanvas::drawFocusMark(const PixelBox& box) {
    const RECT rect = toRect(box);
    // Drawn by inverting pixels, so it has to follow the fill, and a second call on the same box
    // would remove it.
    check(DrawFocusRect(surface_.dc(), &rect), "DrawFocusRect");
}

void GdiCanvas::showOn(HDC window) const {
    // Unchecked on purpose: this can fail while the PC is locked, which must not end the program.
    BitBlt(window, area_.left, area_.top, area_.width(), area_.height(), surface_.dc(), area_.left,
           area_.top, SRCCOPY);
}

void GdiCanvas::write(const PixelBox& box, std::u16string_view text, const TextStyle& style,
                      UINT format) {
    const Owned<HFONT> font = createFont(style.font, scale_);
    // Declared after the font and so destroyed before it, which leaves the font free to be
    // deleted.
    const Selection selection{surface_.dc(), font.get()};
    const Colour colour = style.colour.value_or(Colour{GetSysColor(COLOR_BTNTEXT)});
    SetTextColor(surface_.dc(), static_cast<COLORREF>(colour));
    RECT rect = toRect(box);
    // The -1 asks for terminated text, which a view need not be; `wide` makes a terminated copy.
    // DT_NOPREFIX shows an ampersand as itself instead of underlining the next letter.
    check(DrawTextW(surface_.dc(), wide(text).c_str(), -1, &rect,
                    format | alignmentFormat(style.alignment) | DT_NOPREFIX),
          "DrawText");
}

}  // namespace forms::win32

/*
 * Makes a 32-bit bitmap in memory, selects it into a device context of its own and, if given a
 * raster, copies the raster's pixels in. The members are built in the order of their declaration,
 * because the selection needs both the bitmap and the context.
 */
#include "forms/win32/surface.h"

#include <algorithm>

namespace forms::win32 {
namespace {

HBITMAP createBitmap(int width, int height, void*& pixels) {
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = width;
    format.bmiHeader.biHeight = -height;  // Negative for "top row first".
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    return check(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &pixels, nullptr, 0),
                 "CreateDIBSection");
}

}  // namespace

// pixels_ is declared first, so its nullptr is in place before createBitmap writes the address
// over it.
Surface::Surface(int width, int height)
    : bitmap_{createBitmap(width, height, pixels_)},
      dc_{check(CreateCompatibleDC(nullptr), "CreateCompatibleDC")},
      selection_{dc_.get(), bitmap_.get()} {}

Surface::Surface(const Raster& raster)
    : Surface{static_cast<int>(raster.width), static_cast<int>(raster.height)} {
    // At 32 bits a pixel the rows have no padding between them, so one run of pixels fills the
    // bitmap.
    std::ranges::copy(raster.pixels, static_cast<Raster::Channels*>(pixels_));
}

}  // namespace forms::win32

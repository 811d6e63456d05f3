/*
 * Copies pixels from a device context into memory, where they can be counted and compared. Screen
 * shots and pictures drawn by the tests both pass through the same copying function, so their
 * pixels lie in the same order and can be compared one by one. The screen's device context is
 * opened at first use and kept.
 */
#include "tests/window/screenshot.h"

#include <algorithm>

#include "forms/win32/surface.h"

namespace {

using forms::win32::check;

/// Shared by all of a test run.
HDC screen() {
    static const forms::win32::Owned<HDC> dc{CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr)};
    return check(dc.get(), "CreateDC");
}

}  // namespace

int screenDpi() { return GetDeviceCaps(screen(), LOGPIXELSX); }

Screenshot Screenshot::of(HDC source, const forms::PixelBox& box) {
    const forms::win32::Surface copy{box.width(), box.height()};
    check(BitBlt(copy.dc(), 0, 0, box.width(), box.height(), source, box.left, box.top, SRCCOPY),
          "BitBlt");
    // GDI may hold drawing calls back in a batch. Without the flush, the bits could be read before
    // the copy has reached them.
    GdiFlush();
    BITMAP bitmap{};
    check(GetObjectW(GetCurrentObject(copy.dc(), OBJ_BITMAP), sizeof bitmap, &bitmap), "GetObject");

    Screenshot shot;
    shot.pixels.resize(static_cast<std::size_t>(box.width()) *
                       static_cast<std::size_t>(box.height()));
    // Pixels of 32 bits need no padding between rows, so width times height of them lie in one
    // run.
    const auto* first = static_cast<const RGBQUAD*>(bitmap.bmBits);
    std::transform(first, first + shot.pixels.size(), shot.pixels.begin(), [](RGBQUAD pixel) {
        // Drops the fourth byte, which carries no colour and would upset comparisons.
        return forms::Colour{RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue)};
    });
    return shot;
}

// Only the corner is converted; the size stays. With the client area at (100, 50), the box {10,
// 20, 30, 60} becomes {110, 70, 130, 110}.
Screenshot Screenshot::ofScreen(HWND window, const forms::PixelBox& box) {
    POINT corner{box.left, box.top};
    check(ClientToScreen(window, &corner), "ClientToScreen");
    return of(screen(), {corner.x, corner.y, corner.x + box.width(), corner.y + box.height()});
}

std::size_t Screenshot::count(forms::Colour colour) const {
    return static_cast<std::size_t>(std::ranges::count(pixels, colour));
}

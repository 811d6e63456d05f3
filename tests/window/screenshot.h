#pragma once

#include <windows.h>

#include <cstddef>
#include <vector>

#include "forms/geometry.h"
#include "forms/style.h"

int screenDpi();

/// The colours of a rectangle of pixels.
struct Screenshot {
    std::vector<forms::Colour> pixels;

    /// Reads from a device context.
    static Screenshot of(HDC source, const forms::PixelBox& box);
    /// Reads what the screen shows over a box of a window's client area.
    static Screenshot ofScreen(HWND window, const forms::PixelBox& box);

    std::size_t count(forms::Colour colour) const;
    bool operator==(const Screenshot&) const = default;
};

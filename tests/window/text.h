#pragma once

#include <string_view>

#include "forms/style.h"
#include "tests/window/screenshot.h"

// Texts as the system itself sets them, with the real font at the screen's DPI.

/// How a box should look with a text centred in it, from the top.
Screenshot centredText(const forms::PixelBox& box, std::u16string_view text,
                       const forms::Font& font, forms::Colour ink, forms::Colour ground);

/// The height in pixels that a text takes when its lines are broken to a width.
int heightOf(std::u16string_view text, const forms::Font& font, int width);

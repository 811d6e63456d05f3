/*
 * Holds the shared palette and fonts as compile-time constants, which the layout and its row
 * helpers use.
 */
#pragma once

#include "forms/style.h"

// The game's colours and fonts.

namespace board {

// The bytes run blue, green, red from high to low: sand is red D9, green B1, blue 7D.
inline constexpr forms::Colour sand{0x007DB1D9};
inline constexpr forms::Colour navy{0x00800000};
inline constexpr forms::Colour darkRed{0x000000C0};

/// The game has one typeface, so a font below states only its size and style.
constexpr forms::Font times(forms::Font font) {
    // Overwrites whatever face and character set the argument had; the captions are Russian, hence
    // the Cyrillic set.
    font.face = u"Times New Roman";
    font.characterSet = forms::CharacterSet::cyrillic;
    return font;
}

// The sizes here are multiples of 0.75 points, which are whole pixels at 96 dots per inch: 27.75 *
// 96 / 72 = 37.
inline constexpr auto titleFont = times({.points = 27.75, .bold = true, .italic = true});
inline constexpr auto signFont = times({.points = 27.75, .bold = true});
inline constexpr auto squareFont = times({.points = 26.25});
inline constexpr auto boardCaptionFont = times({.points = 14.25, .underline = true});
inline constexpr auto taskButtonFont = times({.points = 18});
inline constexpr auto markerFont =
    times({.points = 18, .bold = true, .italic = true, .underline = true});
inline constexpr auto taskFont = times({.points = 15.75});
inline constexpr auto timeButtonFont = times({.points = 12, .bold = true, .italic = true});
inline constexpr auto displayFont = times({.points = 20.25, .bold = true, .italic = true});
inline constexpr auto bookCreditFont = times({.points = 12});
inline constexpr auto versionCreditFont = times({.points = 11.25, .italic = true});

}  // namespace board

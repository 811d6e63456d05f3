/*
 * Gives each test a freshly started game and the means to click on its controls and look at them.
 * A layout of the test's own says where each control lies; the scale turns that into pixels, and
 * the window turns those into places on the screen. What the game shows is judged by its pixels
 * alone, mostly by polling until they are as expected. Members are initialised in the order of
 * their declaration, so the process runs and its window is found before SetUp begins.
 */
#pragma once

#include <gtest/gtest.h>

#include "board/layout.h"
#include "forms/win32/api.h"
#include "tests/squares.h"
#include "tests/window/input.h"
#include "tests/window/program.h"
#include "tests/window/screenshot.h"
#include "tests/window/text.h"
#include "tests/window/wait.h"

/// Starts melovir.exe for each test, and waits until its window is painted and takes input.
struct RunningGame : testing::Test {
    // A visible window may still be unpainted, so this waits for a colour from a label and one
    // from a button, then for the foreground, without which keys would go elsewhere.
    void SetUp() override {
        ASSERT_TRUE(eventually([&] { return shot(layout.Label35).count(board::navy) > 0; }));
        ASSERT_TRUE(eventually([&] { return shot(layout.Command18).count(board::sand) > 0; }));
        ASSERT_TRUE(eventually([&] { return GetForegroundWindow() == window; }));
    }

    POINT onScreen(forms::Pixel pixel) const {
        POINT place{pixel.x, pixel.y};
        ClientToScreen(window, &place);
        return place;
    }

    POINT middleOf(const forms::Control& control) const {
        const forms::PixelBox box = control.coveredPixels(scale);
        return onScreen({box.left + box.width() / 2, box.top + box.height() / 2});
    }

    void click(const forms::Control& control) const { clickAt(middleOf(control)); }

    Screenshot shot(const forms::PixelBox& box) const { return Screenshot::ofScreen(window, box); }
    Screenshot shot(const forms::Control& control) const {
        return shot(control.coveredPixels(scale));
    }

    /// Waits until the task text area shows exactly this text.
    bool areaShows(std::u16string_view text) const {
        const forms::PixelBox box = layout.Label40.coveredPixels(scale);
        // The expected picture is drawn once, and then the screen is compared with it again and
        // again.
        const Screenshot expected =
            centredText(box, text, board::taskFont, forms::black, board::sand);
        return eventually([&] { return shot(box) == expected; });
    }

    /// Leaves out the rim, where neighbours overlap.
    Screenshot insideOf(const forms::Label& square) const {
        // Takes 90 layout units off each side, hence 180 off width and height: a square 1000 wide
        // leaves 820. Scaling comes afterwards.
        const auto [left, top, width, height] = square.box();
        return shot(scale.pixels({left + 90, top + 90, width - 180, height - 180}));
    }

    // A closed cover shows navy, so a single navy pixel inside the rim means that the square is
    // not open.
    bool isOpen(const forms::Label& square) const {
        return insideOf(square).count(board::navy) == 0;
    }

    bool focusReaches(const std::wstring& caption) const {
        return eventually([&] { return game.focusedCaption() == caption; });
    }

    /// Only says where things are: it is never loaded.
    const board::Layout layout;
    // Built from the layout, which must therefore be declared before it.
    const std::vector<Square> squares = squaresOf(layout);
    const forms::Scale scale{screenDpi()};
    const Program game{besideTests(L"melovir.exe")};
    // Must follow the game, whose process it searches for the window. It throws if none comes.
    HWND window = game.awaitWindow(L"Form");
};

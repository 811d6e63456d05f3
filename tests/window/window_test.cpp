/*
 * Checks the game's window as Windows sees it: size, place, style, owner, tool tips and the ways
 * to close it. Most of this is asked of the window handle directly, while tips and closing need
 * the real pointer. Each test has a game of its own, so it may end it.
 */
#include <map>

#include "tests/window/running_game.h"

namespace {

using forms::win32::toBox;

using Window = RunningGame;

TEST_F(Window, HasItsSizeAndItsPlace) {
    // The size at 96 DPI, scaled and rounded: at 120 DPI, 1047 × 1.25 = 1308.75 gives 1309. A DPI
    // that is not listed makes the lookup throw, which fails the test.
    const std::map<int, forms::PixelBox> clientAreas{{96, {0, 0, 1047, 772}},
                                                     {120, {0, 0, 1309, 965}},
                                                     {144, {0, 0, 1571, 1158}},
                                                     {192, {0, 0, 2094, 1544}}};
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(toBox(client), clientAreas.at(screenDpi()));

    RECT outer{};
    GetWindowRect(window, &outer);
    EXPECT_NEAR(outer.left, (GetSystemMetrics(SM_CXSCREEN) - toBox(outer).width()) / 2.0, 1);
    // A third of the free height lies above the window: 900 pixels of screen and a window of 600
    // leave 100 above and 200 below.
    EXPECT_NEAR(outer.top, (GetSystemMetrics(SM_CYSCREEN) - toBox(outer).height()) / 3.0, 1);
}

TEST_F(Window, IsFixedUntitledAndOffTheTaskBar) {
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    // Of these four bits only the system menu's may be set, so the window has a close box but
    // cannot be resized, minimised or maximised.
    EXPECT_EQ(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_SYSMENU), WS_SYSMENU);
    EXPECT_EQ(textOf(window), L"");

    // Windows gives an owned window no button on the task bar unless it has WS_EX_APPWINDOW, so
    // both are checked.
    HWND owner = GetWindow(window, GW_OWNER);
    ASSERT_NE(owner, nullptr);
    EXPECT_FALSE(IsWindowVisible(owner));
    EXPECT_EQ(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);
}

TEST_F(Window, ShowsTipsOverHelpAndX) {
    // The search passes over hidden windows, so finding one means that a tip is showing.
    const auto tipShows = [&] { return game.findWindow(L"tooltips_class32") != nullptr; };
    for (const auto* button : {&layout.Command17, &layout.Command18}) {
        // Under Wine a window that has just opened can miss a move, and pointing at the same place
        // again is no move. So each try comes from the side.
        EXPECT_TRUE(eventually([&] {
            pointAt(middleOf(layout.Label38));
            pointAt(middleOf(*button));
            // Each try gets three seconds, and new tries begin until the outer wait runs out.
            return eventually(tipShows, std::chrono::seconds{3});
        }));
        pointAt(middleOf(layout.Label35));
        EXPECT_TRUE(eventually([&] { return !tipShows(); }));
    }
}

TEST_F(Window, EndsOnX) {
    click(layout.Command18);
    EXPECT_EQ(game.awaitExitCode(), 0U);
}

TEST_F(Window, EndsOnTheCloseBox) {
    const int half = GetSystemMetrics(SM_CYCAPTION) / 2;
    // The title bar lies above the client area, hence the negative y. With a caption 22 high, the
    // click goes 11 in from the right edge and 11 up, onto the close box.
    clickAt(onScreen({scale.pixels(layout.area().width) - half, -half}));
    EXPECT_EQ(game.awaitExitCode(), 0U);
}

}  // namespace

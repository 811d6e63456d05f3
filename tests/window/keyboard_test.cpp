/*
 * Drives the game by keyboard and follows the focus through the caption of the control that holds
 * it. Each test begins with a fresh game whose focus is on button 1. Keys are sent without waiting
 * for their effect, so a test waits for a later, visible effect before it checks that earlier keys
 * did nothing.
 */
#include "board/texts.h"
#include "tests/window/other_window.h"
#include "tests/window/running_game.h"

namespace {

using Keyboard = RunningGame;

TEST_F(Keyboard, TabRunsThroughAllButtonsBothWays) {
    std::vector<std::wstring> cycle{L"1",  L"2",  L"3",  L"4",  L"5",    L"6",  L"7",
                                    L"8",  L"9",  L"10", L"11", L"12",   L"13", L"14",
                                    L"15", L"16", L"?",  L"X",  L"время"};
    for (const std::wstring& caption : cycle) {
        ASSERT_TRUE(focusReaches(caption)) << testing::PrintToString(caption);
        pressKey(VK_TAB);
    }
    // The Tab after the last caption must wrap round to the first. From there the reversed list
    // starts with the last caption again.
    ASSERT_TRUE(focusReaches(cycle.front()));
    std::ranges::reverse(cycle);
    for (const std::wstring& caption : cycle) {
        pressKeyWith(VK_SHIFT, VK_TAB);
        ASSERT_TRUE(focusReaches(caption)) << testing::PrintToString(caption);
    }
}

TEST_F(Keyboard, OnlySpaceAndEnterPressAndOnlyTheFocusedButton) {
    pressKey(VK_SPACE);
    EXPECT_TRUE(areaShows(board::taskText(1)));

    // Focus goes from 1 to 2, and the next three keys must change nothing. The second Tab then
    // leads to 3 while text 1 still shows.
    pressKey(VK_TAB);
    pressKey(VK_ESCAPE);
    pressKey('5');
    pressKey('X');
    // Keys keep their order: once this Tab has worked, those before it have come and gone.
    pressKey(VK_TAB);
    ASSERT_TRUE(focusReaches(L"3"));
    EXPECT_TRUE(areaShows(board::taskText(1)));

    pressKey(VK_RETURN);
    EXPECT_TRUE(areaShows(board::taskText(3)));

    click(layout.Command17);
    pressKey(VK_TAB);
    pressKey(VK_SPACE);
    EXPECT_EQ(game.awaitExitCode(), 0U);
}

TEST_F(Keyboard, FocusComesBackToTheSameButton) {
    click(layout.Command7);
    ASSERT_TRUE(areaShows(board::taskText(7)));

    // The window is topmost and stays open until the test ends, so the later click on the label
    // must land outside it.
    const auto other = openOtherWindow({0, 0, 200, 200});
    ASSERT_TRUE(eventually([&] { return GetForegroundWindow() == other.get(); }));
    // While another program is in front, the game has no focused control, and its caption reads as
    // empty.
    ASSERT_TRUE(focusReaches(L""));

    click(layout.Label18);
    EXPECT_TRUE(focusReaches(L"7"));
}

}  // namespace

/*
 * Plays the game with the real pointer and checks the result in the screen's pixels and in the
 * keyboard focus. The first tests share a fixture that starts the game anew for each of them. The
 * last one starts no game: it measures whether the texts fit the boxes that the layout gives them.
 */
#include <set>

#include "board/texts.h"
#include "tests/window/running_game.h"

namespace {

// A COLORREF has red in its lowest byte, so this is red 0x99, green 0x33 and blue 0.
constexpr forms::Colour routeBrown{0x00003399};

using Game = RunningGame;

TEST_F(Game, IsPlayedFromTheRulesToTheWholeRoute) {
    const std::set<int> route{1, 2, 3, 6, 7, 8, 10, 13, 15};

    EXPECT_TRUE(areaShows(u""));
    click(layout.Command17);
    EXPECT_TRUE(areaShows(board::rulesText()));

    for (const Square& square : squares) {
        SCOPED_TRACE(square.number);
        click(square.taskButton);
        ASSERT_TRUE(areaShows(board::taskText(square.number)));

        const Screenshot markerBefore = shot(square.marker);
        click(square.marker);
        ASSERT_TRUE(eventually([&] { return isOpen(square.cover); }));
        const Screenshot beneath = insideOf(square.cover);
        // Squares on the route must show some brown beneath the cover; the others must be plain
        // sand to the last pixel.
        if (route.contains(square.number)) {
            EXPECT_GT(beneath.count(routeBrown), 0U);
        } else {
            EXPECT_EQ(beneath.count(board::sand), beneath.pixels.size());
        }

        // Squares are opened in the order of the list, so after square 5 exactly 1 to 5 may be
        // open. This catches a click that opens a neighbour too.
        for (const Square& other : squares) {
            EXPECT_EQ(isOpen(other.cover), other.number <= square.number) << other.number;
        }
        EXPECT_TRUE(shot(square.marker) == markerBefore);
        // The last click went to the marker, yet the focus must still be on the task button
        // clicked before it.
        EXPECT_EQ(game.focusedCaption(), std::to_wstring(square.number));
    }
}

TEST_F(Game, OpensASquareOnlyOnAWholeLeftClick) {
    rightClickAt(middleOf(layout.Label18));

    mouseAt(middleOf(layout.Label18), MOUSEEVENTF_LEFTDOWN);
    mouseAt(middleOf(layout.Label19), MOUSEEVENTF_LEFTUP);

    // These clicks come last on purpose. Input is handled in order, so once square 3 is open, the
    // right click and the split click before it have had their chance to open something.
    click(layout.Label20);
    click(layout.Label20);
    ASSERT_TRUE(eventually([&] { return isOpen(layout.Label3); }));
    for (const Square& square : squares) {
        EXPECT_EQ(isOpen(square.cover), square.number == 3) << square.number;
    }
}

TEST_F(Game, TakesTheSecondClickOfADoubleClickAsAPress) {
    // Keys do not break up a double click, so they can put another text between its halves.
    click(layout.Command5);
    pressKey(VK_TAB);
    pressKey(VK_SPACE);
    click(layout.Command5);
    // If the second click counted, the focus is on 5 and steps back to 4. Had it been lost, the
    // focus would go from 6 to 5 and text 6 would stay.
    pressKeyWith(VK_SHIFT, VK_TAB);
    EXPECT_TRUE(focusReaches(L"4"));
    EXPECT_TRUE(areaShows(board::taskText(5)));
}

TEST(Texts, FitTheirBoxes) {
    const board::Layout layout;
    const forms::Scale scale{screenDpi()};
    const auto fits = [&](const forms::Label& label, const forms::Font& font,
                          std::u16string_view text) {
        // Windows may set the font a little wider than Wine does.
        const forms::PixelBox box = label.coveredPixels(scale);
        // Measures at 97 % of the width, so a box 300 pixels wide must do with 291.
        return heightOf(text, font, box.width() * 97 / 100) <= box.height();
    };

    for (int number = 1; number <= 16; ++number) {
        EXPECT_TRUE(fits(layout.Label40, board::taskFont, board::taskText(number))) << number;
    }
    EXPECT_TRUE(fits(layout.Label40, board::taskFont, board::rulesText()));
    EXPECT_TRUE(fits(layout.Label17, board::titleFont, layout.Label17.Caption()));
    EXPECT_TRUE(fits(layout.Label35, board::versionCreditFont, layout.Label35.Caption()));
    EXPECT_TRUE(fits(layout.Label37, board::bookCreditFont, layout.Label37.Caption()));
}

}  // namespace

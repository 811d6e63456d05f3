/*
 * Lets the stopwatch run for a real minute while the game is played, and reads its display by
 * comparing pixels. For each number that would do, a picture is drawn beforehand, and the screen
 * is polled until it matches one of them. The play is paced by the display itself, so the clicks
 * are spread over most of the minute.
 */
#include "stopwatch/stopwatch.h"

#include "board/texts.h"
#include "tests/window/running_game.h"

namespace {

using namespace std::chrono_literals;

struct Stopwatch : RunningGame {
    /// Waits until the display shows a number from `first` to `last`. A range, because a late tick
    /// may skip any one number.
    bool displayReaches(int first, int last, std::chrono::seconds patience = 20s) const {
        const forms::PixelBox outer = layout.Lbl1.coveredPixels(scale);
        // Leaves out two pixels on each side, and the wanted pictures are drawn for this smaller
        // box.
        const forms::PixelBox inside{outer.left + 2, outer.top + 2, outer.right - 2,
                                     outer.bottom - 2};
        std::vector<Screenshot> wanted;
        for (int number = first; number <= last; ++number) {
            // At 60 the watch has stopped and shows white on dark red; smaller numbers are black
            // on the running colour.
            const bool stopped = number == 60;
            wanted.push_back(centredText(inside, forms::toText(number), board::displayFont,
                                         stopped ? forms::white : forms::black,
                                         stopped ? board::darkRed : stopwatch::runningBackColor));
        }
        return eventually([&] { return std::ranges::count(wanted, shot(inside)) > 0; }, patience);
    }
};

TEST_F(Stopwatch, CountsARealMinuteDuringPlay) {
    click(layout.Cmd1);
    const auto pressed = std::chrono::steady_clock::now();
    ASSERT_TRUE(displayReaches(0, 2));

    for (const Square& square : squares) {
        SCOPED_TRACE(square.number);
        click(square.taskButton);
        click(square.marker);
        EXPECT_TRUE(areaShows(board::taskText(square.number)));
        // Square 1 waits for 3 to 5 and square 16 for 48 to 50, so play is over before the minute
        // is.
        ASSERT_TRUE(displayReaches(3 * square.number, 3 * square.number + 2));
    }

    ASSERT_TRUE(displayReaches(60, 60));
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - pressed;
    // Accepts 58 to 64 seconds by the test's own clock.
    EXPECT_NEAR(taken.count(), 61, 3);
    // Watches for three seconds that no running number comes back.
    EXPECT_FALSE(displayReaches(0, 59, 3s)) << "it has stopped";

    // Pressed after the stop, the button must start again from 0.
    click(layout.Cmd1);
    EXPECT_TRUE(displayReaches(0, 2));
    EXPECT_TRUE(displayReaches(3, 5));

    click(layout.Command18);
    EXPECT_EQ(game.awaitExitCode(), 0U);
}

}  // namespace

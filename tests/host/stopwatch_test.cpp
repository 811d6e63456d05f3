#include "stopwatch/stopwatch.h"

#include <gmock/gmock.h>

#include "board/form1.h"
#include "forms/numbers.h"
#include "tests/host/fake_front_end.h"

namespace {

using namespace std::chrono_literals;

/// The game with a clock that moves only when it is told to. It starts at 23:59:58, so that every
/// count runs over the end of a minute, an hour and a day.
struct Game {
    Game() { form.load(frontEnd); }

    void press() const { form.Cmd1.raiseClick(); }

    void tickAfter(std::chrono::seconds change) {
        now += change;
        form.Timer1.raiseTimer();
    }

    /// "60" is white on dark red with the timer off; any other number is running.
    void expectShows(int number) const {
        const bool stopped = number == 60;
        EXPECT_EQ(form.Lbl1.Caption(), forms::toText(number));
        EXPECT_EQ(form.Lbl1.BackColor(), forms::Colour{stopped ? 0x0000C0U : 0xC0E0FFU});
        EXPECT_EQ(form.Lbl1.ForeColor(), stopped ? forms::white : forms::black);
        EXPECT_EQ(form.Timer1.Enabled(), !stopped);
        EXPECT_EQ(frontEnd.timerRuns, !stopped);
    }

    /// Presses, and lets even ticks count up to a number.
    void countTo(int last) {
        press();
        expectShows(0);
        for (int number = 1; number <= last; ++number) {
            tickAfter(1s);
            expectShows(number);
        }
    }

    forms::DateTime now = std::chrono::sys_days{2026y / 12 / 31} + 23h + 59min + 58s;
    FakeFrontEnd frontEnd;
    board::Form1 form{[this] { return now; }};
};

TEST(Stopwatch, FollowsTheClockAndStopsAtSixty) {
    struct Case {
        const char* name;
        int before;
        std::chrono::seconds clockChange;
        int after;
    };
    for (const auto& [name, before, clockChange, after] : {
             Case{"an even minute", 59, 1s, 60},
             Case{"the tick after 59 stops even if it is early", 59, 0s, 60},
             Case{"a late tick jumps over 59", 58, 2s, 60},
             Case{"a stall over the minute's end", 40, 25s, 60},
             Case{"a stall within the minute", 40, 19s, 59},
             Case{"two ticks in one second", 10, 0s, 10},
             Case{"over midnight", 0, 5s, 5},
             Case{"the clock is set back", 10, -3s + 1s, 8},
             Case{"the clock is moved an hour on", 10, 1h + 1s, 11},
             Case{"an hour on, two ticks in one second", 10, 1h, 10},
             Case{"the clock is moved an hour back", 10, -1h + 1s, 11},
         }) {
        SCOPED_TRACE(name);
        Game game;
        game.countTo(before);
        game.tickAfter(clockChange);
        game.expectShows(after);
    }
}

TEST(Stopwatch, APressAlwaysStartsAWholeNewMinute) {
    for (const int before : {30, 59, 60}) {
        SCOPED_TRACE(before);
        Game game;
        game.countTo(before);
        game.countTo(60);
        EXPECT_EQ(game.frontEnd.timerStarts, 2) << "each press starts the timer's second afresh";
    }
}

TEST(Stopwatch, WaitsForAPressAndTouchesOnlyItsDisplay) {
    Game game;
    EXPECT_EQ(game.form.Lbl1.Caption(), u"");
    EXPECT_FALSE(game.frontEnd.timerRuns);
    game.countTo(60);
    EXPECT_THAT(game.frontEnd.repainted, testing::Each(&game.form.Lbl1));
}

}  // namespace

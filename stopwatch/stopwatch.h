#pragma once

#include "forms/clock.h"
#include "forms/controls.h"

namespace stopwatch {

inline constexpr forms::Colour runningBackColor{0x00C0E0FF};  // Light peach
inline constexpr forms::Colour runningForeColor = forms::black;
inline constexpr forms::Colour stoppedBackColor{0x000000C0};  // Dark red
inline constexpr forms::Colour stoppedForeColor = forms::white;

/// Counts the minute of an answer from "0" to "60". The number follows the clock, not the ticks, so
/// late ticks do not stretch the minute; the display's caption is the only record of the count.
class Stopwatch {
public:
    Stopwatch(forms::Label& display, forms::Timer& timer, forms::Clock clock);

    /// A press of "время": starts a new count, whatever the display shows.
    void Cmd1_Click();
    void Timer1_Timer();

private:
    void show(int count, forms::Colour backColor, forms::Colour foreColor);

    forms::Label& Lbl1;    ///< The display
    forms::Timer& Timer1;  ///< Ticks once a second while the count runs
    forms::Clock clock_;
    forms::DateTime StartTime;    ///< Of the latest press
    forms::DateTime CurrentTime;  ///< Of the latest tick
};

}  // namespace stopwatch

#include "stopwatch/stopwatch.h"

#include <utility>

#include "forms/numbers.h"

namespace stopwatch {
namespace {

constexpr int minute = 60;

}  // namespace

Stopwatch::Stopwatch(forms::Label& display, forms::Timer& timer, forms::Clock clock)
    : Lbl1{display}, Timer1{timer}, clock_{std::move(clock)} {}

void Stopwatch::Cmd1_Click() {
    Timer1.setEnabled(true);
    StartTime = clock_();
    // A "59" left from the last count would end the new one at once.
    Lbl1.setCaption(u"");
    Timer1_Timer();
}

void Stopwatch::Timer1_Timer() {
    CurrentTime = clock_();
    const double shown = forms::toNumber(Lbl1.Caption());
    const int count =
        (forms::secondOfMinute(CurrentTime) - forms::secondOfMinute(StartTime) + minute) % minute;

    // A late tick can jump over "59". A lower count alone does not prove that it has: the
    // computer's clock may have been set back.
    const bool wrapped = count < shown && CurrentTime - StartTime >= std::chrono::seconds{minute};

    if (shown == minute - 1 || wrapped) {
        show(minute, stoppedBackColor, stoppedForeColor);
        Timer1.setEnabled(false);
    } else {
        show(count, runningBackColor, runningForeColor);
    }
}

void Stopwatch::show(int count, forms::Colour backColor, forms::Colour foreColor) {
    Lbl1.setBackColor(backColor);
    Lbl1.setForeColor(foreColor);
    Lbl1.setCaption(forms::toText(count));
}

}  // namespace stopwatch

// A program whose only procedure fails, on the timer's first tick.

#include <limits>

#include "forms/controls.h"
#include "forms/win32/run.h"

int main() {
    forms::Form form{{.width = 3000, .height = 3000}};
    forms::Timer timer{form, {.interval = std::chrono::milliseconds{10}}};
    form.onLoad([&] { timer.setEnabled(true); });
    timer.onTimer([&] { form.Move(std::numeric_limits<float>::infinity(), 0); });
    return forms::win32::run(form, L"Failing form");
}

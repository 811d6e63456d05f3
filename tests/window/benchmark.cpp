// Compares the game's start with an empty window's, at 96 DPI. The two take turns, so that whatever
// else the computer is doing slows both alike.

#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "board/layout.h"
#include "forms/win32/api.h"
#include "tests/window/program.h"
#include "tests/window/screenshot.h"
#include "tests/window/wait.h"

namespace {

using forms::win32::check;

// One program's results, with one entry in each list for every turn.
struct Samples {
    std::vector<double> milliseconds;
    std::vector<double> mebibytes;
};

/// The buttons are painted last; these two are the ends of the Tab order.
bool isPainted(HWND window) {
    // Kept between calls, because the wait repeats this check and building the layout each time
    // would add to the time measured.
    static const board::Layout layout;
    return std::ranges::all_of(std::array{&layout.Command1, &layout.Cmd1}, [&](auto* button) {
        const forms::PixelBox box = button->coveredPixels(forms::Scale{96});
        // One pixel is enough. The empty window has no buttons, but its background is sand there
        // too, so the same check serves both programs.
        return Screenshot::ofScreen(window, box).count(board::sand) > 0;
    });
}

void measure(std::wstring_view file, Samples& samples) {
    // Taken before the launch, so that the start of the process counts too.
    const auto launched = std::chrono::steady_clock::now();
    const Program program{besideTests(file)};
    HWND window = program.awaitWindow(L"Form");
    check(eventually([&] { return isPainted(window); }), "Waiting for the paint");
    const std::chrono::duration<double, std::milli> taken =
        std::chrono::steady_clock::now() - launched;

    PROCESS_MEMORY_COUNTERS memory{};
    // The peak covers the process's life so far, from its launch to the paint.
    check(GetProcessMemoryInfo(program.process(), &memory, sizeof memory), "GetProcessMemoryInfo");
    samples.milliseconds.push_back(taken.count());
    samples.mebibytes.push_back(static_cast<double>(memory.PeakWorkingSetSize) / (1024 * 1024));
}

// Takes a copy, so sorting leaves the caller's order alone. The list must not be empty. Of 21
// values it returns the one at index 10, with ten on either side, so a few slow launches hardly
// move it; an even number would give the upper of the middle two.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// The ratio is that of the two medians, not the median of each turn's ratio; 1.00 would mean that
// the game costs no more than an empty window.
void report(const char* what, const std::vector<double>& game, const std::vector<double>& empty) {
    std::printf("%-22s game %6.1f   empty window %6.1f   ratio %.2f\n", what, median(game),
                median(empty), median(game) / median(empty));
}

}  // namespace

int main() {
    Samples game;
    Samples empty;
    for (int turn = 0; turn < 21; ++turn) {
        measure(L"melovir.exe", game);
        measure(L"empty_window.exe", empty);
    }
    report("launch to paint, ms", game.milliseconds, empty.milliseconds);
    report("peak memory, MiB", game.mebibytes, empty.mebibytes);
}

#include <array>
#include <random>
#include <set>

#include "board/texts.h"
#include "tests/window/other_window.h"
#include "tests/window/running_game.h"

namespace {

/// A restless class at the pointer and the keyboard.
struct Lesson : RunningGame {
    int below(int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); }

    const Square& anySquare() { return squares.at(random() % squares.size()); }

    void clickAnywhere() {
        const forms::Pixel pixel{below(client.right), below(client.bottom)};
        if (layout.Command18.coveredPixels(scale).contains(pixel)) {
            return;
        }
        const auto marked = std::ranges::find_if(squares, [&](const Square& square) {
            return square.marker.coveredPixels(scale).contains(pixel);
        });
        const bool onMarker = marked != squares.end();

        // Every third marker gets right clicks only, or no square would be left to look at.
        const int leftClicks = onMarker && marked->number % 3 == 0 ? 0 : below(3);
        if (leftClicks == 0) {
            rightClickAt(onScreen(pixel));
            return;
        }
        for (int done = 0; done < leftClicks; ++done) {
            clickAt(onScreen(pixel));
        }
        if (onMarker) {
            opened.insert(marked->number);
        }
    }

    void pressAnyKey() {
        constexpr std::array<WORD, 14> keys{VK_TAB, VK_ESCAPE, VK_SPACE, VK_RETURN, VK_LEFT,
                                            VK_UP,  VK_RIGHT,  VK_DOWN,  VK_BACK,   VK_DELETE,
                                            VK_F1,  'X',       '1',      '9'};
        const WORD key = keys.at(random() % keys.size());
        if (key == VK_SPACE || key == VK_RETURN) {
            click(anySquare().taskButton);  // The focus may have wandered to "X".
        }
        if (below(4) == 0) {
            pressKeyWith(VK_SHIFT, key);
        } else {
            pressKey(key);
        }
    }

    /// Input keeps its order, so this also waits until all earlier input has been dealt with.
    bool answers() {
        click(layout.Command17);
        if (!areaShows(board::rulesText())) {
            return false;
        }
        const Square& square = anySquare();
        click(square.taskButton);
        return focusReaches(std::to_wstring(square.number)) &&
               areaShows(board::taskText(square.number));
    }

    /// All of the window but the stopwatch's display, which keeps changing.
    std::array<Screenshot, 4> look() const {
        const forms::PixelBox display = layout.Lbl1.coveredPixels(scale);
        return {shot({0, 0, client.right, display.top}),
                shot({0, display.top, display.left, display.bottom}),
                shot({display.right, display.top, client.right, display.bottom}),
                shot({0, display.bottom, client.right, client.bottom})};
    }

    const forms::PixelBox client = scale.pixels(layout.area());
    std::mt19937 random{1609};
    std::set<int> opened;
};

TEST_F(Lesson, IsSurvived) {
    click(layout.Cmd1);
    for (int round = 0; round < 50; ++round) {
        for (int action = 0; action < 100; ++action) {
            if (below(4) == 0) {
                pressAnyKey();
            } else {
                clickAnywhere();
            }
        }
        ASSERT_TRUE(answers()) << "round " << round;
        for (const Square& square : squares) {
            ASSERT_TRUE(eventually([&] {
                return isOpen(square.cover) == opened.contains(square.number);
            })) << "round "
                << round << ", square " << square.number;
        }
    }

    // Away from the buttons, so that no tool tip gets into the picture.
    click(layout.Label17);
    ASSERT_TRUE(eventually([&] { return game.findWindow(L"tooltips_class32") == nullptr; }));
    const auto before = look();
    {
        RECT outer{};
        GetWindowRect(window, &outer);
        const auto cover = openOtherWindow(forms::win32::toBox(outer));
        ASSERT_TRUE(eventually([&] { return GetForegroundWindow() == cover.get(); }));
        ASSERT_TRUE(eventually([&] { return shot(layout.Label35).count(board::navy) == 0; }));
        // A desktop may keep a covered window's pixels and never ask for them again.
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        ASSERT_TRUE(eventually([&] { return GetUpdateRect(window, nullptr, FALSE) == FALSE; }));
    }
    click(layout.Label17);
    EXPECT_TRUE(eventually([&] { return look() == before; }));
}

}  // namespace

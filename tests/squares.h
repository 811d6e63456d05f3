#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "board/layout.h"
#include "forms/numbers.h"

/// The three controls that belong to one square of the board.
struct Square {
    int number;
    const forms::Label& cover;
    const forms::CommandButton& taskButton;
    const forms::Control& marker;
};

/// Finds them as a teacher does, by the numbers on show and by what stands beside the button, and
/// not by their names, which could be mixed up in the tests as easily as in the game.
inline std::vector<Square> squaresOf(const board::Layout& layout) {
    const auto theOne = [](const auto& controls, auto matches) -> const auto& {
        if (std::ranges::count_if(controls, matches) != 1) {
            throw std::logic_error{"A square's control is missing or doubled"};
        }
        return **std::ranges::find_if(controls, matches);
    };
    const auto labels = layout.all<forms::Label>();
    const auto buttons = layout.all<forms::CommandButton>();

    std::vector<Square> squares;
    for (int number = 1; number <= 16; ++number) {
        const std::u16string caption = forms::toText(number);
        const auto& cover = theOne(labels, [&](auto* it) { return it->Caption() == caption; });
        const auto& button =
            theOne(buttons, [&](auto* it) { return it->design().caption == caption; });
        const auto& marker = theOne(labels, [&](auto* it) {
            return it->box().top == button.box().top &&
                   it->box().left == button.box().left + button.box().width + 15;
        });
        squares.push_back({number, cover, button, marker});
    }
    return squares;
}

#pragma once

#include <string_view>

namespace board {

/// The task of a square, from 1 to 16.
std::u16string_view taskText(int number);

std::u16string_view rulesText();

}  // namespace board

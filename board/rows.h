#pragma once

#include "forms/controls.h"

// The rows of the layout that follow a rule. `number` is a square's, from 1 to 16.

namespace board {

forms::ButtonDesign taskButton(int number);
forms::LabelDesign marker(int number);
forms::LabelDesign square(int number, const forms::Box& box);

}  // namespace board

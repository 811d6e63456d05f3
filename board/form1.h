#pragma once

#include "board/layout.h"

namespace board {

/// The game's only window: the stored layout, with a procedure bound to each event that matters.
class Form1 : public Layout {
public:
    Form1();

private:
    void Form_Load();
    void Command18_Click();
};

}  // namespace board

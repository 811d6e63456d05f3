// The first and the last procedure of a run.

#include "board/form1.h"

namespace board {

/// Centres the window across the screen, with a third of the free height above it. On a screen that
/// is too small the same rule puts it partly outside.
void Form1::Form_Load() {
    const float freeWidth = Screen().Width - Width();
    const float freeHeight = Screen().Height - Height();
    Move(freeWidth / 2, freeHeight / 3);
}

void Form1::Command18_Click() {
    Unload();
    End();
}

}  // namespace board

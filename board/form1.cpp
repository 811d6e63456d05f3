#include "board/form1.h"

namespace board {

Form1::Form1() {
    onLoad([this] { Form_Load(); });
    Command18.onClick([this] { Command18_Click(); });
}

}  // namespace board

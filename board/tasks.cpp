// The procedures that write into the task text area. Each replaces whatever it showed.

#include "board/form1.h"
#include "board/texts.h"

namespace board {

// The number must be from 1 to 16, as taskText expects. The label copies the text into its own
// string, so the view need not outlive this call.
void Form1::showTask(int number) { Label40.setCaption(taskText(number)); }

// Nothing records which task was shown, so tasks can be opened in any order and as often as
// wanted.
void Form1::Command1_Click() { showTask(1); }
void Form1::Command2_Click() { showTask(2); }
void Form1::Command3_Click() { showTask(3); }
void Form1::Command4_Click() { showTask(4); }
void Form1::Command5_Click() { showTask(5); }
void Form1::Command6_Click() { showTask(6); }
void Form1::Command7_Click() { showTask(7); }
void Form1::Command8_Click() { showTask(8); }
void Form1::Command9_Click() { showTask(9); }
void Form1::Command10_Click() { showTask(10); }
void Form1::Command11_Click() { showTask(11); }
void Form1::Command12_Click() { showTask(12); }
void Form1::Command13_Click() { showTask(13); }
void Form1::Command14_Click() { showTask(14); }
void Form1::Command15_Click() { showTask(15); }
void Form1::Command16_Click() { showTask(16); }

// Shares the label with the tasks; clicking a task button brings its text back.
void Form1::Command17_Click() { Label40.setCaption(rulesText()); }

}  // namespace board

/*
 * Connects the controls inherited from Layout to the form's procedures, which run later, when an
 * event is raised. Form::load raises the load event first; after that a click on a button or
 * marker runs the procedure bound here, while the start button and the timer ticks go to the
 * stopwatch. A control holds one click procedure, so a second onClick on the same control would
 * replace the first.
 */
#include "board/form1.h"

#include <utility>

namespace board {

// Layout is the base class, so Lbl1 and Timer1 already exist when the stopwatch receives them.
Form1::Form1(forms::Clock clock) : stopwatch_{Lbl1, Timer1, std::move(clock)} {
    // The captured pointer stays valid because a form cannot be copied or moved: Container deletes
    // its copy operations.
    onLoad([this] { Form_Load(); });

    Command1.onClick([this] { Command1_Click(); });
    Command2.onClick([this] { Command2_Click(); });
    Command3.onClick([this] { Command3_Click(); });
    Command4.onClick([this] { Command4_Click(); });
    Command5.onClick([this] { Command5_Click(); });
    Command6.onClick([this] { Command6_Click(); });
    Command7.onClick([this] { Command7_Click(); });
    Command8.onClick([this] { Command8_Click(); });
    Command9.onClick([this] { Command9_Click(); });
    Command10.onClick([this] { Command10_Click(); });
    Command11.onClick([this] { Command11_Click(); });
    Command12.onClick([this] { Command12_Click(); });
    Command13.onClick([this] { Command13_Click(); });
    Command14.onClick([this] { Command14_Click(); });
    Command15.onClick([this] { Command15_Click(); });
    Command16.onClick([this] { Command16_Click(); });
    Command17.onClick([this] { Command17_Click(); });
    Command18.onClick([this] { Command18_Click(); });

    // Labels left out here, such as the squares, ignore clicks, because Form::raise skips an empty
    // procedure.
    Label18.onClick([this] { Label18_Click(); });
    Label19.onClick([this] { Label19_Click(); });
    Label20.onClick([this] { Label20_Click(); });
    Label21.onClick([this] { Label21_Click(); });
    Label22.onClick([this] { Label22_Click(); });
    Label23.onClick([this] { Label23_Click(); });
    Label24.onClick([this] { Label24_Click(); });
    Label25.onClick([this] { Label25_Click(); });
    Label26.onClick([this] { Label26_Click(); });
    Label27.onClick([this] { Label27_Click(); });
    Label28.onClick([this] { Label28_Click(); });
    Label29.onClick([this] { Label29_Click(); });
    Label30.onClick([this] { Label30_Click(); });
    Label31.onClick([this] { Label31_Click(); });
    Label32.onClick([this] { Label32_Click(); });
    Label33.onClick([this] { Label33_Click(); });

    Cmd1.onClick([this] { stopwatch_.Cmd1_Click(); });
    Timer1.onTimer([this] { stopwatch_.Timer1_Timer(); });
}

}  // namespace board

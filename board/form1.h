/*
 * Joins the stored layout to the game's behaviour. The procedures are private because they are
 * reached through the lambdas that the constructor stores in the controls. Task buttons replace
 * the text in one label and markers hide squares, so that progress lives in the controls
 * themselves and not in fields of this class.
 */
#pragma once

#include "board/layout.h"
#include "forms/clock.h"
#include "stopwatch/stopwatch.h"

namespace board {

/// The game's only window: the stored layout, with a procedure bound to each event that matters.
class Form1 : public Layout {
public:
    // A caller can pass another clock, so the stopwatch need not depend on the computer's time.
    explicit Form1(forms::Clock clock = forms::systemTime);

private:
    // window.cpp
    void Form_Load();
    void Command18_Click();

    // tasks.cpp: the 16 task buttons, and "?"
    void showTask(int number);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();
    void Command11_Click();
    void Command12_Click();
    void Command13_Click();
    void Command14_Click();
    void Command15_Click();
    void Command16_Click();
    void Command17_Click();

    // markers.cpp
    void Label18_Click();
    void Label19_Click();
    void Label20_Click();
    void Label21_Click();
    void Label22_Click();
    void Label23_Click();
    void Label24_Click();
    void Label25_Click();
    void Label26_Click();
    void Label27_Click();
    void Label28_Click();
    void Label29_Click();
    void Label30_Click();
    void Label31_Click();
    void Label32_Click();
    void Label33_Click();

    // Being a member of the derived class, it is built after the controls it works on and
    // destroyed before them.
    stopwatch::Stopwatch stopwatch_;
};

}  // namespace board

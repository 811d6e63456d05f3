/*
 * Computes the designs of the numbered controls, so that a task button and its marker share one
 * row by construction. Squares take only their look from here, because their boxes follow no rule.
 */
#include "board/rows.h"

#include "board/look.h"
#include "forms/numbers.h"

namespace board {
namespace {

// The side panel has two columns of eight rows, each a task button with its marker to the right.
constexpr int rowsInColumn = 8;
constexpr int buttonSide = 705;
// Leaves a gap of 15 twips between neighbours, both down a column and between a button and its
// marker.
constexpr int pitch = buttonSide + 15;

int rowLeft(int number) { return number <= rowsInColumn ? 9240 : 13440; }
// Number 8 gives 7 * 720 = 5040, and number 9 wraps to 0, the top of the second column.
int rowTop(int number) { return (number - 1) % rowsInColumn * pitch; }

}  // namespace

// The tab index equals the number, so Tab visits tasks 1 to 16 before the help button at 52.
forms::ButtonDesign taskButton(int number) {
    return {.box = {rowLeft(number), rowTop(number), buttonSide, buttonSide},
            .caption = forms::toText(number),
            .backColor = sand,
            .font = taskButtonFont,
            .tabIndex = number};
}

// Marker 16 starts at 13440 + 720 = 14160 and ends at 15660, just inside the window's width of
// 15705.
forms::LabelDesign marker(int number) {
    return {.box = {rowLeft(number) + pitch, rowTop(number), 1500, buttonSide},
            .caption = u"Верно!",
            .backColor = darkRed,
            .foreColor = forms::white,
            .font = markerFont,
            .border = forms::Border::single,
            .alignment = forms::Alignment::centre};
}

// The opaque background is what conceals the route picture below until the square is hidden.
forms::LabelDesign square(int number, const forms::Box& box) {
    return {.box = box,
            .caption = forms::toText(number),
            .backColor = navy,
            .foreColor = forms::white,
            .font = squareFont,
            .border = forms::Border::single,
            .alignment = forms::Alignment::centre};
}

}  // namespace board

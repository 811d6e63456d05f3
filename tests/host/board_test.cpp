/*
 * Clicks the controls of the game's form without a window and checks what each click changes. The
 * form is loaded into a fake front end, which records the repaints; click() raises the event and
 * takes the record away, so a check sees only its own click.
 */
#include <gmock/gmock.h>

#include "board/form1.h"
#include "board/texts.h"
#include "tests/host/fake_front_end.h"
#include "tests/squares.h"

namespace {

using testing::ElementsAre;

struct Board : testing::Test {
    Board() { form.load(frontEnd); }

    /// Returns the controls that the click changed.
    std::vector<const forms::Control*> click(const forms::Control& control) {
        control.raiseClick();
        // Empties the list as it is read. Otherwise the next click would answer for this one's
        // repaints too.
        return std::exchange(frontEnd.repainted, {});
    }

    FakeFrontEnd frontEnd;
    board::Form1 form;
    // Must stay below the form: members are built in order, and the squares hold references to its
    // controls.
    const std::vector<Square> squares = squaresOf(form);
};

TEST_F(Board, EachButtonReplacesTheTextAndChangesNothingElse) {
    EXPECT_EQ(form.Label40.Caption(), u"");
    for (const Square& square : squares) {
        SCOPED_TRACE(square.number);
        EXPECT_THAT(click(square.taskButton), ElementsAre(&form.Label40));
        EXPECT_EQ(form.Label40.Caption(), board::taskText(square.number));
        EXPECT_THAT(click(form.Command17), ElementsAre(&form.Label40));
        EXPECT_EQ(form.Label40.Caption(), board::rulesText());
    }
}

TEST_F(Board, EachMarkerHidesItsOwnSquareForGood) {
    for (const Square& square : squares) {
        SCOPED_TRACE(square.number);
        EXPECT_TRUE(square.cover.Visible());
        EXPECT_THAT(click(square.marker), ElementsAre(&square.cover));
        EXPECT_FALSE(square.cover.Visible());

        // Neither a second press of the marker nor a look at the task may bring the cover back.
        click(square.marker);
        click(square.taskButton);
        EXPECT_FALSE(square.cover.Visible());
        EXPECT_EQ(form.Label40.Caption(), board::taskText(square.number));
    }
}

TEST_F(Board, OnlyButtonsAndMarkersAnswerAClick) {
    for (const forms::Control* control : form.stack()) {
        const auto isMarker = [&](const Square& square) { return &square.marker == control; };
        // A marker's type does not set it apart from other controls, so it is told by its address.
        if (dynamic_cast<const forms::CommandButton*>(control) == nullptr &&
            std::ranges::none_of(squares, isMarker)) {
            EXPECT_THAT(click(*control), testing::IsEmpty());
        }
    }
    // Closing the window repaints nothing, so the loop above would not notice it.
    EXPECT_FALSE(frontEnd.closed);
}

}  // namespace

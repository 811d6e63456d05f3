/*
 * Checks where the form puts its window as it loads, and what its closing button does when the
 * unload fails. The sizes are set in the fake front end before load(), which works out the place
 * from them; the recorded move is read afterwards.
 */
#include <gtest/gtest.h>

#include <limits>

#include "board/form1.h"
#include "tests/host/fake_front_end.h"

namespace {

TEST(Placement, IsCentredAcrossWithAThirdOfTheFreeHeightAbove) {
    struct Case {
        const char* name;
        forms::Size screen;
        std::pair<float, float> place;
    };
    for (const auto& [name, screen, place] : {
             // Left is half of the free width and top a third of the free height: (28800 - 15800)
             // / 2 = 6500 and (16200 - 12000) / 3 = 1400. A smaller screen gives negative values
             // by the same sum.
             Case{"larger screen", {28800, 16200}, {6500, 1400}},
             Case{"half a twip is kept", {15845, 12030}, {22.5, 10}},
             Case{"equal screen", {15800, 12000}, {0, 0}},
             Case{"smaller screen: not moved back", {12000, 9000}, {-1900, -1000}},
         }) {
        FakeFrontEnd frontEnd;
        frontEnd.screen = screen;
        frontEnd.window = {15800, 12000};
        board::Form1 form;
        form.load(frontEnd);
        EXPECT_EQ(frontEnd.place, place) << name;
    }
}

TEST(Placement, IsRefusedWhenNotFinite) {
    using Float = std::numeric_limits<float>;
    // Infinity and NaN survive the arithmetic, so one bad side is enough for a refusal, and it
    // must come before the window is moved.
    for (const forms::Size screen : {forms::Size{Float::infinity(), 0}, {0, Float::quiet_NaN()}}) {
        FakeFrontEnd frontEnd;
        frontEnd.screen = screen;
        board::Form1 form;
        EXPECT_THROW(form.load(frontEnd), forms::RuntimeError);
        EXPECT_FALSE(frontEnd.place);
    }
}

TEST(Closing, AFailedUnloadAbandonsTheProcedureBeforeItEndsTheProgram) {
    FakeFrontEnd frontEnd;
    board::Form1 form;
    form.load(frontEnd);

    frontEnd.refusesToClose = true;
    EXPECT_THROW(form.Command18.raiseClick(), forms::RuntimeError);
    EXPECT_FALSE(frontEnd.ended);

    // The failure must not stick: the same button works once the window agrees to close.
    frontEnd.refusesToClose = false;
    form.Command18.raiseClick();
    EXPECT_TRUE(frontEnd.closed);
    EXPECT_TRUE(frontEnd.ended);
}

}  // namespace

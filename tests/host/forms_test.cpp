/*
 * Checks the form model without a window: stacking, hit testing, repaints, timer ticks, a failure
 * in the middle of a procedure, and the rounding of twips to pixels. Most tests share one small
 * form of overlapping controls, loaded into a fake front end, and drive it through its setters and
 * raise calls.
 */
#include <gmock/gmock.h>

#include "forms/controls.h"
#include "forms/form.h"
#include "tests/host/fake_front_end.h"

namespace forms {
namespace {

using testing::ElementsAre;

// An inch has 1440 twips, so at 1440 DPI the boxes below can be read as pixels.
const Scale twipsAsPixels{1440};

/// The frame is stored after a label that overlaps it, and its child sticks out of it.
struct Forms : testing::Test {
    // The body runs after the members below are built, so the form is loaded with all its
    // controls.
    Forms() { form.load(frontEnd); }

    const Control* at(int x, int y) const { return form.controlAt({x, y}, twipsAsPixels); }

    FakeFrontEnd frontEnd;
    Form form{{.width = 100, .height = 100}};
    Label early{form, {.box = {0, 0, 60, 60}}};
    Image late{form, {.box = {10, 10, 80, 80}}};
    Frame frame{form, {.box = {50, 50, 20, 20}}};
    // On the form this runs from 55 to 85 each way, but the frame ends at 70.
    Label child{frame, {.box = {5, 5, 30, 30}}};
    CommandButton button{frame, {.box = {10, 10, 5, 5}}};
    Timer timer{frame, {}};
};

TEST_F(Forms, StackEarlierOverLaterAndButtonsAndFramesOverTheRest) {
    EXPECT_THAT(form.stack(), ElementsAre(&late, &early, &frame, &timer, &child, &button));
}

TEST_F(Forms, FindTheTopmostShownControlUnderThePointer) {
    // A box leaves out its far edge: `early` covers rows 0 to 59, so row 60 already belongs to
    // `late`.
    EXPECT_EQ(at(20, 59), &early);
    EXPECT_EQ(at(20, 60), &late);
    EXPECT_EQ(at(54, 54), &frame);
    EXPECT_EQ(at(55, 55), &child) << "counts from the frame's corner";
    EXPECT_EQ(at(60, 60), &button);
    EXPECT_EQ(at(70, 70), &late) << "the child is cut off at the frame's edge";
    EXPECT_EQ(at(95, 95), nullptr);

    early.setVisible(false);
    EXPECT_EQ(at(20, 59), &late);
}

TEST_F(Forms, RepaintOnlyTheLabelThatChanged) {
    child.setCaption(u"text");
    child.setBackColor(black);
    child.setForeColor(white);
    early.setVisible(false);
    // Hiding `early` uncovers part of `late`, yet only `early` is reported. Each setter makes one
    // request.
    EXPECT_THAT(frontEnd.repainted, ElementsAre(&child, &child, &child, &early));
}

TEST_F(Forms, DropTicksThatArriveAfterAStopOrTheUnload) {
    int ticks = 0;
    timer.onTimer([&] { ++ticks; });
    timer.setEnabled(true);
    // Only this tick counts. The second comes after a stop, and the third after an unload,
    // although the timer was enabled just before it.
    timer.raiseTimer();
    timer.setEnabled(false);
    timer.raiseTimer();
    timer.setEnabled(true);
    form.Unload();
    timer.raiseTimer();
    EXPECT_EQ(ticks, 1);
}

TEST_F(Forms, AbandonAProcedureAtTheStepThatFails) {
    bool wentOn = false;
    button.onClick([&] {
        child.setCaption(u"before");
        form.Unload();
        child.setCaption(u"after");
        wentOn = true;
    });
    // The error must reach the caller of raiseClick, and neither of the steps after the unload may
    // take effect.
    EXPECT_THROW(button.raiseClick(), RuntimeError);
    EXPECT_EQ(child.Caption(), u"before");
    EXPECT_FALSE(wentOn);
}

TEST(Scale, KeepsNarrowGapsEvenAtEveryCommonDpi) {
    // The gap is 720 - 705 = 15 twips. The tops fall on whole pixels at each of these DPI, so the
    // rounding of the bottom edge decides: at 144 DPI, 705 twips are 70.5 pixels, which must
    // become 71 to leave a gap of 1 before 72.
    for (const auto& [dpi, gap] : {std::pair{96, 1}, {120, 1}, {144, 1}, {192, 2}}) {
        const Scale scale{dpi};
        for (int top = 0; top < 5040; top += 720) {
            const PixelBox upper = scale.pixels(Box{0, top, 705, 705});
            const PixelBox lower = scale.pixels(Box{0, top + 720, 705, 705});
            EXPECT_EQ(lower.top - upper.bottom, gap) << dpi << " DPI, top " << top;
        }
    }
    // At 96 DPI a pixel is 15 twips. The edges at 10 and 20 twips are 0.67 and 1.33 pixels, and
    // both round to 1.
    EXPECT_EQ(Scale{96}.pixels(Box{10, 10, 10, 10}).width(), 0) << "edges are rounded, not sizes";
}

}  // namespace
}  // namespace forms

/*
 * Stands in for the real window in the tests. It answers questions about sizes from fields that a
 * test sets before it loads the form, and writes the form's requests into other fields for the
 * test to read.
 */
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "forms/error.h"
#include "forms/front_end.h"

/// Shows nothing, and notes what it was asked for.
struct FakeFrontEnd final : forms::FrontEnd {
    forms::Size screen;
    forms::Size window;
    bool refusesToClose = false;

    // Empty until the first move, so that no move differs from a move to (0, 0).
    std::optional<std::pair<float, float>> place;
    // In the order of the requests, with repeats kept.
    std::vector<const forms::Control*> repainted;
    int timerStarts = 0;
    bool timerRuns = false;
    bool closed = false;
    bool ended = false;

    forms::Size screenSize() const override { return screen; }
    forms::Size windowSize() const override { return window; }
    void moveWindow(float left, float top) override { place = {left, top}; }
    void closeWindow() override {
        // Thrown before the note is made, so a refused close leaves `closed` false.
        if (refusesToClose) {
            throw forms::RuntimeError{"refused"};
        }
        closed = true;
    }
    void endProgram() override { ended = true; }
    void repaint(const forms::Control& control) override { repainted.push_back(&control); }
    void startTimer(forms::Timer& /*timer*/) override {
        // Counted because timerRuns alone would not show a restart of a running timer.
        ++timerStarts;
        timerRuns = true;
    }
    void stopTimer(forms::Timer& /*timer*/) override { timerRuns = false; }
};

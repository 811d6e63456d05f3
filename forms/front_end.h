#pragma once

#include "forms/geometry.h"

namespace forms {

class Control;
class Timer;

/// All that a form asks of the platform. An operation that fails throws RuntimeError.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    virtual Size screenSize() const = 0;
    /// The outer size, with the frame and the title bar.
    virtual Size windowSize() const = 0;
    /// Puts the window's outer corner at a place on the screen, in twips.
    virtual void moveWindow(float left, float top) = 0;
    virtual void closeWindow() = 0;
    virtual void endProgram() = 0;

    /// Has the control's box painted anew, once the running procedure is over.
    virtual void repaint(const Control& control) = 0;

    /// Calls `timer.raiseTimer()` every interval, counted from now even if it was running.
    virtual void startTimer(Timer& timer) = 0;
    virtual void stopTimer(Timer& timer) = 0;
};

}  // namespace forms

/*
 * Runs the form's life cycle and links its controls to the front end. load() attaches the front
 * end and raises the load event; from then on events run their procedures until Unload() or End()
 * clears the loaded flag. Painting and hit testing both use the order given by stack(), so what is
 * seen on top is also what is clicked.
 */
#include "forms/form.h"

#include <cmath>

#include "forms/error.h"

namespace forms {

Form::Form(const FormDesign& design)
    : Container{*this, {.width = design.width, .height = design.height}},
      backColor_{design.backColor} {}

void Form::Move(float left, float top) const {
    if (!std::isfinite(left) || !std::isfinite(top)) {
        throw RuntimeError{"Move: the place is not a finite number"};
    }
    frontEnd().moveWindow(left, top);
}

void Form::Unload() {
    // The window must be closed before the flag is cleared, since frontEnd() throws on an unloaded
    // form.
    frontEnd().closeWindow();
    loaded_ = false;
}

void Form::End() {
    // Checks the pointer instead of calling frontEnd(), because End() may follow Unload(), as it
    // does in Command18_Click.
    if (frontEnd_ == nullptr) {
        throw RuntimeError{"End: the form was never loaded"};
    }
    loaded_ = false;
    frontEnd_->endProgram();
}

void Form::load(FrontEnd& frontEnd) {
    // Both fields are set before the event: raise() would drop it otherwise, and Form_Load needs
    // the front end to move the window.
    frontEnd_ = &frontEnd;
    loaded_ = true;
    raise(load_);
}

void Form::paint(Canvas& canvas, const Scale& scale, const PixelBox& dirty) const {
    canvas.fill(dirty, backColor_);
    for (const Control* control : stack()) {
        const PixelBox share = intersection(control->coveredPixels(scale), dirty);
        if (!share.empty()) {
            canvas.clipTo(share);
            // The control gets its full box even when only a part is dirty, so its text is laid
            // out the same in a partial repaint.
            control->paint(canvas, scale.pixels(control->box()));
        }
    }
}

const Control* Form::controlAt(Pixel pixel, const Scale& scale) const {
    const Control* topmost = nullptr;
    for (const Control* control : stack()) {
        // The list runs bottom first, so the last match wins. Hidden controls cover no pixels and
        // never match; bare form gives null.
        if (control->coveredPixels(scale).contains(pixel)) {
            topmost = control;
        }
    }
    return topmost;
}

FrontEnd& Form::frontEnd() const {
    if (!loaded_) {
        throw RuntimeError{"The form is not loaded"};
    }
    return *frontEnd_;
}

void Form::raise(const Procedure& procedure) const {
    // Events that arrive after unloading are dropped, as are those with no procedure bound.
    if (loaded_ && procedure) {
        procedure();
    }
}

}  // namespace forms

/*
 * Implements the state changes and painting of the concrete controls. Setters reach the front end
 * through the form, so changing a label or starting a timer throws unless the form is loaded.
 * Form::paint calls the paint methods bottom first with the clip already set, and each one draws
 * only its own box.
 */
#include "forms/controls.h"

#include "forms/form.h"

namespace forms {
namespace {

/// Returns the room left inside the border.
PixelBox drawBorder(Canvas& canvas, const PixelBox& box, Border border) {
    return border == Border::single ? canvas.drawEdge(box, Edge::sunken) : box;
}

}  // namespace

Label::Label(Container& container, LabelDesign design)
    : Control{container, design.box, Layer::lower}, current_{std::move(design)} {}

// The text is copied, so the caller's buffer may go away afterwards.
void Label::setCaption(std::u16string_view caption) {
    repaint();
    current_.caption = caption;
}

void Label::setBackColor(Colour colour) {
    repaint();
    current_.backColor = colour;
}

void Label::setForeColor(Colour colour) {
    repaint();
    current_.foreColor = colour;
}

void Label::setVisible(bool visible) {
    // While a visible label is being hidden, visible_ is still true here, so coveredPixels() still
    // reports the area that has to be redrawn.
    repaint();
    visible_ = visible;
}

// The setters ask for this first, so that a refused change leaves the label as it was.
void Label::repaint() const { form().frontEnd().repaint(*this); }

void Label::paint(Canvas& canvas, const PixelBox& box) const {
    if (current_.backColor) {
        canvas.fill(box, *current_.backColor);
    }
    // The background goes down first, under the border, and the text gets only the room that the
    // border leaves.
    const PixelBox inside = drawBorder(canvas, box, current_.border);
    if (!current_.caption.empty()) {
        canvas.drawText(
            inside, current_.caption,
            {.font = current_.font, .colour = current_.foreColor, .alignment = current_.alignment});
    }
}

Image::Image(Container& container, const ImageDesign& design)
    : Control{container, design.box, Layer::lower}, design_{design} {}

void Image::paint(Canvas& canvas, const PixelBox& box) const {
    canvas.drawPicture(box, *this);
    // Drawn after the picture, which is stretched over the whole box and would otherwise cover the
    // border.
    drawBorder(canvas, box, design_.border);
}

CommandButton::CommandButton(Container& container, ButtonDesign design)
    : Control{container, design.box, Layer::upper}, design_{std::move(design)} {}

// The box serves unchanged as the container's area, because a frame sits directly on the form,
// whose corner is the origin.
Frame::Frame(Form& form, const FrameDesign& design)
    : Control{form, design.box, Layer::upper},
      Container{form, design.box},
      backColor_{design.backColor} {}

void Frame::paint(Canvas& canvas, const PixelBox& box) const {
    // The edge is drawn first because its result, the room inside, is what gets filled.
    canvas.fill(canvas.drawEdge(box, Edge::etched), backColor_);
}

// A timer has an empty box, so it has no area to paint or click.
Timer::Timer(Container& container, const TimerDesign& design)
    : Control{container, Box{}, Layer::lower}, interval_{design.interval} {}

// Disabling a timer that is already off never asks for the front end, so it works even on a form
// that is not loaded. The flag changes last, so a failed start or stop leaves it as it was.
void Timer::setEnabled(bool enabled) {
    if (enabled) {
        form().frontEnd().startTimer(*this);
    } else if (enabled_) {
        form().frontEnd().stopTimer(*this);
    }
    enabled_ = enabled;
}

void Timer::raiseTimer() const {
    // A tick may already have been on its way when the timer was stopped.
    if (enabled_) {
        form().raise(tick_);
    }
}

}  // namespace forms

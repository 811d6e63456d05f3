/*
 * Places a control in its container and answers which pixels it covers.
 */
#include "forms/control.h"

#include "forms/form.h"

namespace forms {

Control::Control(Container& container, const Box& box, Layer layer)
    : container_{container}, box_{box}, layer_{layer} {
    // Label1 at left 2960 in a frame at 70 ends up at 3030 in the form.
    box_.left += container.area().left;
    box_.top += container.area().top;
    // Inserting at the front puts earlier controls later in the list, and therefore on top.
    container.lastStoredFirst_.insert(container.lastStoredFirst_.begin(), this);
}

PixelBox Control::coveredPixels(const Scale& scale) const {
    if (!Visible()) {
        return {};
    }
    return intersection(scale.pixels(box_), scale.pixels(container_.area()));
}

void Control::raiseClick() const { form().raise(click_); }

}  // namespace forms

/*
 * Flattens nested containers into one list, which Form walks forwards both to paint and to find
 * the topmost control.
 */
#include "forms/container.h"

#include "forms/control.h"

namespace forms {

std::vector<Control*> Container::stack() const {
    std::vector<Control*> stack;
    for (const Layer layer : {Layer::lower, Layer::upper}) {
        for (Control* control : lastStoredFirst_) {
            if (control->layer() != layer) {
                continue;
            }
            stack.push_back(control);
            // A frame's contents come right after it, so they lie over the frame but under
            // whatever follows it.
            if (const auto* frame = dynamic_cast<const Container*>(control)) {
                const std::vector<Control*> inside = frame->stack();
                stack.insert(stack.end(), inside.begin(), inside.end());
            }
        }
    }
    return stack;
}

}  // namespace forms

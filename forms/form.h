#pragma once

#include <utility>
#include <vector>

#include "forms/canvas.h"
#include "forms/container.h"
#include "forms/control.h"
#include "forms/front_end.h"

namespace forms {

struct FormDesign {
    /// The client area's size in twips.
    int width = 0;
    int height = 0;
    Colour backColor{};
};

/// A fixed-size window. A program derives from it and declares its controls as members. Events
/// are delivered, and operations succeed, only between `load` and `Unload`.
class Form : public Container {
public:
    explicit Form(const FormDesign& design);

    // For the program's procedures. Sizes and places are in twips.

    Size Screen() const { return frontEnd().screenSize(); }
    float Width() const { return frontEnd().windowSize().Width; }
    float Height() const { return frontEnd().windowSize().Height; }
    void Move(float left, float top) const;
    void Unload();
    /// Ends the program. Unlike the rest, this works after `Unload` too.
    void End();
    void onLoad(Procedure procedure) { load_ = std::move(procedure); }

    // For the front end.

    /// Joins the form to its window, which is not shown yet, and raises Load.
    void load(FrontEnd& frontEnd);
    void paint(Canvas& canvas, const Scale& scale, const PixelBox& dirty) const;
    /// The topmost control under a pixel, transparent or not; null over the bare form.
    const Control* controlAt(Pixel pixel, const Scale& scale) const;
    template <class ControlClass>
    std::vector<ControlClass*> all() const;

    // For the controls.

    FrontEnd& frontEnd() const;
    void raise(const Procedure& procedure) const;

private:
    Colour backColor_;
    Procedure load_;
    FrontEnd* frontEnd_ = nullptr;
    bool loaded_ = false;
};

template <class ControlClass>
std::vector<ControlClass*> Form::all() const {
    std::vector<ControlClass*> found;
    for (Control* control : stack()) {
        if (auto* match = dynamic_cast<ControlClass*>(control)) {
            found.push_back(match);
        }
    }
    return found;
}

}  // namespace forms

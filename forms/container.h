#pragma once

#include <vector>

#include "forms/geometry.h"

namespace forms {

class Control;
class Form;

/// A form or a frame: an area that holds controls and cuts them off at its edge. It does not own
/// them; they are members of the form, and each enters itself here when it is constructed.
class Container {
public:
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    /// The area in the twips of the form.
    const Box& area() const { return area_; }

    /// Every control inside, those in frames too, bottom first. Buttons and frames lie over labels
    /// and images; within each of the two layers, a control stored earlier lies over a later one.
    std::vector<Control*> stack() const;

protected:
    Container(Form& form, const Box& area) : form_{form}, area_{area} {}
    ~Container() = default;

private:
    friend class Control;

    Form& form_;
    Box area_;
    std::vector<Control*> lastStoredFirst_;
};

}  // namespace forms

#pragma once

#include <functional>
#include <utility>

#include "forms/canvas.h"
#include "forms/container.h"
#include "forms/geometry.h"

namespace forms {

/// What an event runs.
using Procedure = std::function<void()>;

/// Labels and images are the lower layer of a container; buttons and frames are the upper.
enum class Layer { lower, upper };

/// What the five control classes share: a place in a container, and the Click event.
class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    /// The box in the twips of the form, whichever container holds the control.
    const Box& box() const { return box_; }
    /// The pixels that it covers: none while it is hidden, and none outside its container.
    PixelBox coveredPixels(const Scale& scale) const;
    Layer layer() const { return layer_; }
    virtual bool Visible() const { return true; }

    void onClick(Procedure procedure) { click_ = std::move(procedure); }
    void raiseClick() const;

    /// A timer has nothing to paint, and a button is painted in a window of its own.
    virtual void paint(Canvas& /*canvas*/, const PixelBox& /*box*/) const {}

protected:
    /// `box` counts from the container's outer corner.
    Control(Container& container, const Box& box, Layer layer);

    Form& form() const { return container_.form_; }

private:
    Container& container_;
    Box box_;
    Layer layer_;
    Procedure click_;
};

}  // namespace forms

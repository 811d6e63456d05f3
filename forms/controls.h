#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "forms/control.h"
#include "forms/style.h"

// The five control classes. Each is built from its design: the properties that it starts with.

namespace forms {

struct LabelDesign {
    Box box{};
    std::u16string caption{};
    /// Without one the label is transparent.
    std::optional<Colour> backColor{};
    /// Without one, the platform's own text colour.
    std::optional<Colour> foreColor{};
    Font font{};
    Border border = Border::none;
    Alignment alignment = Alignment::left;
};

/// A text in a fixed box. It has no window, so it never takes the focus.
class Label : public Control {
public:
    Label(Container& container, LabelDesign design);

    const std::u16string& Caption() const { return current_.caption; }
    std::optional<Colour> BackColor() const { return current_.backColor; }
    std::optional<Colour> ForeColor() const { return current_.foreColor; }
    bool Visible() const override { return visible_; }

    void setCaption(std::u16string_view caption);
    void setBackColor(Colour colour);
    void setForeColor(Colour colour);
    void setVisible(bool visible);

    void paint(Canvas& canvas, const PixelBox& box) const override;

private:
    void repaint() const;

    LabelDesign current_;
    bool visible_ = true;
};

struct ImageDesign {
    Box box{};
    /// The name under which the picture is built into the program.
    std::string_view picture{};
    Border border = Border::none;
};

/// A picture stretched over a box, with no background of its own.
class Image : public Control {
public:
    Image(Container& container, const ImageDesign& design);

    std::string_view picture() const { return design_.picture; }

    void paint(Canvas& canvas, const PixelBox& box) const override;

private:
    ImageDesign design_;
};

struct ButtonDesign {
    Box box{};
    std::u16string caption{};
    Colour backColor{};
    Font font{};
    /// The Tab key goes from lower numbers to higher ones, across containers.
    int tabIndex = 0;
    std::u16string_view toolTip{};
};

/// A push button with a coloured face.
class CommandButton : public Control {
public:
    CommandButton(Container& container, ButtonDesign design);

    const ButtonDesign& design() const { return design_; }

private:
    ButtonDesign design_;
};

struct FrameDesign {
    Box box{};
    Colour backColor{};
};

/// An outlined, opaque box that holds other controls.
class Frame : public Control, public Container {
public:
    Frame(Form& form, const FrameDesign& design);

    void paint(Canvas& canvas, const PixelBox& box) const override;

private:
    Colour backColor_;
};

struct TimerDesign {
    std::chrono::milliseconds interval{};
};

/// Raises its Timer event every interval while it is enabled. It starts disabled and has no box.
class Timer : public Control {
public:
    Timer(Container& container, const TimerDesign& design);

    std::chrono::milliseconds Interval() const { return interval_; }
    bool Enabled() const { return enabled_; }
    /// Enabling a running timer starts its interval afresh.
    void setEnabled(bool enabled);

    void onTimer(Procedure procedure) { tick_ = std::move(procedure); }
    void raiseTimer() const;

private:
    std::chrono::milliseconds interval_;
    bool enabled_ = false;
    Procedure tick_;
};

}  // namespace forms

#pragma once

#include <vector>

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/win32/api.h"
#include "forms/win32/gdi_canvas.h"

namespace forms::win32 {

/// A form's buttons as real button windows. All are children of the form's window, those of a frame
/// too, so that the Tab order can run across containers; that window frees them, and their tips.
class Buttons {
public:
    Buttons(const Form& form, HWND parent, const Scale& scale);

    /// Raises Click of the button that has this window, if any has.
    void press(HWND window) const;
    void paint(GdiCanvas& canvas, const DRAWITEMSTRUCT& item) const;

    void rememberFocus();
    /// Gives the focus to the button that had it last; at start, to the first in the Tab order.
    void restoreFocus() const;

private:
    struct Button {
        const CommandButton* control;
        HWND window;
    };

    const CommandButton* controlOf(HWND window) const;

    std::vector<Button> buttons_;
    HWND focused_ = nullptr;
};

}  // namespace forms::win32

#pragma once

#include <optional>

#include "forms/form.h"
#include "forms/front_end.h"
#include "forms/win32/buttons.h"
#include "forms/win32/pictures.h"
#include "forms/win32/window_shell.h"

namespace forms::win32 {

/// The front end for Windows: carries out a form's operations and turns messages into its events.
class FormWindow final : public FrontEnd {
public:
    explicit FormWindow(Form& form);

    /// Loads the form, shows it, and delivers its events until the program ends.
    void run();

    Size screenSize() const override;
    Size windowSize() const override;
    void moveWindow(float left, float top) override;
    void closeWindow() override;
    void endProgram() override;
    void repaint(const Control& control) override;
    void startTimer(Timer& timer) override;
    void stopTimer(Timer& timer) override;

private:
    std::optional<LRESULT> handle(UINT message, WPARAM wParam, LPARAM lParam);
    void paintForm() const;
    void paintButton(const DRAWITEMSTRUCT& item) const;
    void command(WPARAM idAndCode, HWND sender) const;
    void pointerDown(Pixel pixel);
    void pointerUp(Pixel pixel);
    void tick(UINT_PTR id) const;

    Form& form_;
    Scale scale_;
    // Before the window: a picture that cannot be decoded must not leave a half-drawn one.
    Pictures pictures_;
    WindowShell shell_;
    Buttons buttons_;
    /// What the left mouse button went down on, while it is down.
    const Control* held_ = nullptr;
};

}  // namespace forms::win32

/*
 * Joins one form to one window. Messages reach `handle` through the shell and become the form's
 * clicks, timer events and painting, while the form's own operations come back through the
 * FrontEnd overrides. Both directions use one scale, read from the screen at the start. A value
 * returned by `handle` answers the message, and nullopt leaves it to the shell.
 */
#include "forms/win32/form_window.h"

#include <windowsx.h>

#include "forms/win32/gdi_canvas.h"

namespace forms::win32 {
namespace {

Scale screenScale() {
    // A memory context made from null matches the screen, so its resolution can be read without
    // borrowing the screen's own context.
    const Owned<HDC> likeTheScreen{check(CreateCompatibleDC(nullptr), "CreateCompatibleDC")};
    return Scale{GetDeviceCaps(likeTheScreen.get(), LOGPIXELSX)};
}

// These macros keep the sign. While the mouse is captured the pointer can be left of the window or
// above it, and -1 must not turn into 65535.
Pixel pointerPlace(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

// The address is unique while the timer exists, so `tick` can find the timer again without a
// table.
UINT_PTR idOf(const Timer& timer) { return reinterpret_cast<UINT_PTR>(&timer); }

// Pairs BeginPaint with EndPaint even when painting throws. BeginPaint also marks the area as
// painted; without it Windows would go on sending WM_PAINT.
class Painting {
public:
    explicit Painting(HWND window) : window_{window} {
        check(BeginPaint(window, &paint_), "BeginPaint");
    }
    Painting(const Painting&) = delete;
    Painting& operator=(const Painting&) = delete;
    ~Painting() { EndPaint(window_, &paint_); }

    HDC dc() const { return paint_.hdc; }
    PixelBox dirty() const { return toBox(paint_.rcPaint); }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
};

}  // namespace

// Members are initialized in the order of their declaration, and each needs earlier ones: the
// pictures and the shell use the scale, the buttons the shell's window. The form must outlive this
// object.
FormWindow::FormWindow(Form& form)
    : form_{form},
      scale_{screenScale()},
      pictures_{loadPictures(form, scale_)},
      shell_{scale_.pixels(form.area().width), scale_.pixels(form.area().height)},
      buttons_{form, shell_.handle(), scale_} {}

void FormWindow::run() {
    // Load is raised before the shell is given `handle`, so no message reaches the form earlier.
    form_.load(*this);
    shell_.run(std::bind_front(&FormWindow::handle, this));
}

Size FormWindow::screenSize() const {
    return scale_.twips(check(GetSystemMetrics(SM_CXSCREEN), "GetSystemMetrics"),
                        check(GetSystemMetrics(SM_CYSCREEN), "GetSystemMetrics"));
}

Size FormWindow::windowSize() const {
    RECT outer{};
    check(GetWindowRect(shell_.handle(), &outer), "GetWindowRect");
    return scale_.twips(toBox(outer).width(), toBox(outer).height());
}

void FormWindow::moveWindow(float left, float top) {
    // The flags make Windows ignore the two zeros for the size and the null for the stacking
    // order.
    check(SetWindowPos(shell_.handle(), nullptr, scale_.pixels(left), scale_.pixels(top), 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE),
          "SetWindowPos");
}

void FormWindow::closeWindow() { shell_.close(); }

// This only posts the request. The running procedure goes on to its end, and the message loop
// stops later.
void FormWindow::endProgram() { PostQuitMessage(0); }

void FormWindow::repaint(const Control& control) {
    const RECT box = toRect(scale_.pixels(control.box()));
    // FALSE leaves the old pixels in place until the new ones are copied over them; erasing them
    // first would flicker.
    check(InvalidateRect(shell_.handle(), &box, FALSE), "InvalidateRect");
}

void FormWindow::startTimer(Timer& timer) {
    const auto interval = static_cast<UINT>(timer.Interval().count());
    // For the same window and id, SetTimer replaces a running timer, which makes the interval
    // count from now.
    check(SetTimer(shell_.handle(), idOf(timer), interval, nullptr), "SetTimer");
}

void FormWindow::stopTimer(Timer& timer) {
    // KillTimer returns zero for a timer that is not running, and then this throws.
    check(KillTimer(shell_.handle(), idOf(timer)), "KillTimer");
}

std::optional<LRESULT> FormWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            paintForm();
            return 0;
        case WM_DRAWITEM:
            paintButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        case WM_COMMAND:
            command(wParam, reinterpret_cast<HWND>(lParam));
            return 0;
        case WM_LBUTTONDOWN:
            pointerDown(pointerPlace(lParam));
            return 0;
        case WM_LBUTTONUP:
            pointerUp(pointerPlace(lParam));
            return 0;
        // Also comes when another window takes the capture. The press is then forgotten, so a
        // later release clicks nothing.
        case WM_CAPTURECHANGED:
            held_ = nullptr;
            return 0;
        case WM_TIMER:
            tick(wParam);
            return 0;
        case WM_ACTIVATE:
            buttons_.rememberFocus();
            return std::nullopt;
        case WM_SETFOCUS:
            buttons_.restoreFocus();
            return 0;
        // Answered here because the default handling would destroy the window without asking the
        // form.
        case WM_CLOSE:
            form_.Unload();
            return 0;
        default:
            return std::nullopt;
    }
}

void FormWindow::paintForm() const {
    const Painting painting{shell_.handle()};
    // With nothing to paint no surface is made, but `painting` has still told Windows that the
    // request is met.
    if (!painting.dirty().empty()) {
        GdiCanvas canvas{painting.dirty(), scale_, pictures_};
        form_.paint(canvas, scale_, painting.dirty());
        canvas.showOn(painting.dc());
    }
}

void FormWindow::paintButton(const DRAWITEMSTRUCT& item) const {
    // Here the coordinates are the button's own, not those of the form's window.
    GdiCanvas canvas{toBox(item.rcItem), scale_, pictures_};
    buttons_.paint(canvas, item);
    canvas.showOn(item.hDC);
}

void FormWindow::command(WPARAM idAndCode, HWND sender) const {
    // Enter comes as IDOK and Esc as IDCANCEL, from no window. Esc thus presses nothing.
    if (HIWORD(idAndCode) == BN_CLICKED) {
        // BN_CLICKED is 0, and the messages made from Enter and Esc have that code too. As the
        // buttons' own id is 0, IDOK can only mean Enter.
        buttons_.press(LOWORD(idAndCode) == IDOK ? GetFocus() : sender);
    }
}

void FormWindow::pointerDown(Pixel pixel) {
    // The capture brings the release to this window even if the pointer has left it by then.
    SetCapture(shell_.handle());
    held_ = form_.controlAt(pixel, scale_);
}

void FormWindow::pointerUp(Pixel pixel) {
    // As with a button, sliding off before letting go takes the click back.
    const Control* clicked = form_.controlAt(pixel, scale_) == held_ ? held_ : nullptr;
    // This sends WM_CAPTURECHANGED at once, which clears `held_`; hence the copy in `clicked`. It
    // also frees the mouse before the Click procedure runs, which may take a while.
    ReleaseCapture();
    if (clicked != nullptr) {
        clicked->raiseClick();
    }
}

void FormWindow::tick(UINT_PTR id) const {
    for (const Timer* timer : form_.all<Timer>()) {
        // An id that matches no timer of the form is ignored.
        if (idOf(*timer) == id) {
            timer->raiseTimer();
        }
    }
}

}  // namespace forms::win32

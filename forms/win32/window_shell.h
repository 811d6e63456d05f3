#pragma once

#include <exception>
#include <functional>
#include <optional>

#include "forms/win32/api.h"

namespace forms::win32 {

/// A top-level window with a fixed dialog frame, an empty title bar and no task-bar button, and the
/// message loop that serves it. No exception crosses its window procedure.
class WindowShell {
public:
    /// Answers a message, or returns nothing to leave it to Windows.
    using Handler = std::function<std::optional<LRESULT>(UINT, WPARAM, LPARAM)>;

    WindowShell(int clientWidth, int clientHeight);
    WindowShell(const WindowShell&) = delete;
    WindowShell& operator=(const WindowShell&) = delete;
    ~WindowShell() { close(); }

    HWND handle() const { return window_.get(); }

    /// Shows the window and hands its messages to `handler` until the program ends. If the handler
    /// throws, it gets no further message and the exception comes out here.
    void run(Handler handler);
    void close();

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam,
                                      LPARAM lParam) noexcept;

    Handler handler_;
    std::exception_ptr failure_;
    Owned<HWND> hiddenOwner_;
    Owned<HWND> window_;
};

}  // namespace forms::win32

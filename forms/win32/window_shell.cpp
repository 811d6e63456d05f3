#include "forms/win32/window_shell.h"

#include <utility>

namespace forms::win32 {
namespace {

constexpr const wchar_t* className = L"Form";
constexpr DWORD style = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD extendedStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

void registerClass(WNDPROC procedure) {
    // Without CS_DBLCLKS a double click arrives as two clicks. Without an icon the title bar holds
    // only the close box.
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = thisProgram();
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = className;
    check(RegisterClassW(&windowClass), "RegisterClass");
}

HWND createWindow(int width, int height, HWND owner) {
    return check(CreateWindowExW(extendedStyle, className, L"", style, CW_USEDEFAULT, CW_USEDEFAULT,
                                 width, height, owner, nullptr, thisProgram(), nullptr),
                 "Creating the window");
}

}  // namespace

WindowShell::WindowShell(int clientWidth, int clientHeight) {
    registerClass(procedure);
    // The task bar leaves out a window that has an owner. The owner wears the icon for Alt+Tab.
    hiddenOwner_.reset(createWindow(0, 0, nullptr));
    SendMessageW(hiddenOwner_.get(), WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(LoadIconW(thisProgram(), L"PROGRAM")));

    RECT outer{0, 0, clientWidth, clientHeight};
    check(AdjustWindowRectEx(&outer, style, FALSE, extendedStyle), "AdjustWindowRectEx");
    window_.reset(createWindow(toBox(outer).width(), toBox(outer).height(), hiddenOwner_.get()));
}

void WindowShell::run(Handler handler) {
    handler_ = std::move(handler);
    SetWindowLongPtrW(handle(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ShowWindow(handle(), SW_SHOW);

    MSG message{};
    while (const BOOL status = GetMessageW(&message, nullptr, 0, 0)) {
        check(status != -1, "GetMessage");
        // The dialog manager moves the focus. It sees no typed characters: no caption has an access
        // key for them to match.
        if (message.message != WM_KEYDOWN || IsDialogMessageW(handle(), &message) == FALSE) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    if (failure_) {
        std::rethrow_exception(failure_);
    }
}

void WindowShell::close() {
    if (window_) {
        // The handler's object may be half destroyed by now.
        SetWindowLongPtrW(handle(), GWLP_USERDATA, 0);
        window_.reset();
    }
}

LRESULT CALLBACK WindowShell::procedure(HWND window, UINT message, WPARAM wParam,
                                        LPARAM lParam) noexcept {
    if (message == WM_GETMINMAXINFO) {
        // Left alone, Windows would cut the window down to the size of a small screen.
        reinterpret_cast<MINMAXINFO*>(lParam)->ptMaxTrackSize = {MAXSHORT, MAXSHORT};
        return 0;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);  // The program ends with its only window.
        return 0;
    }
    auto* shell = reinterpret_cast<WindowShell*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (shell != nullptr && !shell->failure_) {
        try {
            if (const std::optional<LRESULT> answer = shell->handler_(message, wParam, lParam)) {
                return *answer;
            }
        } catch (...) {
            shell->failure_ = std::current_exception();
            PostQuitMessage(0);
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace forms::win32

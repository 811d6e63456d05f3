// The benchmark's yardstick: a sand-coloured window of the game's size, with nothing in it.

#include <windows.h>

// DefWindowProcW handles all the messages, and fills the window with the class's brush.
int main() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = CreateSolidBrush(RGB(217, 177, 125));
    // The benchmark looks for both programs' windows by this name.
    windowClass.lpszClassName = L"Form";
    RegisterClassW(&windowClass);

    // The size without the frame. AdjustWindowRect moves left and top below zero, hence the
    // subtractions further down.
    RECT outer{0, 0, 1047, 772};
    AdjustWindowRect(&outer, WS_CAPTION, FALSE);
    CreateWindowExW(0, L"Form", L"", WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 0, 0,
                    outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, nullptr,
                    nullptr);
    // GetMessageW returns -1 on an error, so a test for "not 0" would loop on.
    for (MSG message{}; GetMessageW(&message, nullptr, 0, 0) > 0;) {
        DispatchMessageW(&message);
    }
}

#pragma once

#include "forms/win32/api.h"
#include "tests/window/input.h"

/// Opens a window of the test's own over a part of the screen and clicks it to the front.
inline forms::win32::Owned<HWND> openOtherWindow(const forms::PixelBox& box) {
    forms::win32::Owned<HWND> window{forms::win32::check(
        CreateWindowExW(WS_EX_TOPMOST, L"EDIT", L"", WS_POPUP | WS_CAPTION | WS_VISIBLE, box.left,
                        box.top, box.width(), box.height(), nullptr, nullptr, nullptr, nullptr),
        "Creating a window")};
    clickAt({box.left + box.width() / 2, box.top + box.height() / 2});
    return window;
}

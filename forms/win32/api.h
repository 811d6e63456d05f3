#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "forms/geometry.h"

// The manners of the Windows API in C++ terms: failures throw, and handles have owners.

namespace forms::win32 {

/// Throws the RuntimeError that names a failed call.
[[noreturn]] void fail(std::string_view call, DWORD errorCode);

/// For calls that return zero or null when they fail. Passes the result on.
template <class Result>
Result check(Result result, std::string_view call) {
    if (result == Result{}) {
        fail(call, GetLastError());
    }
    return result;
}

struct Release {
    void operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
    void operator()(HFONT font) const { DeleteObject(font); }
    void operator()(HDC memoryDc) const { DeleteDC(memoryDc); }
    void operator()(HWND window) const { DestroyWindow(window); }
};

template <class Handle>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Release>;

/// Keeps a font or a bitmap selected into a device context. Windows cannot free an object while it
/// is selected, so a selection must end before the object's owner does.
class Selection {
public:
    Selection(HDC dc, HGDIOBJ object)
        : dc_{dc}, previous_{check(SelectObject(dc, object), "SelectObject")} {}
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;
    ~Selection() { SelectObject(dc_, previous_); }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

/// For UTF-16 or ASCII text.
template <class Text>
std::wstring wide(const Text& text) {
    return {text.begin(), text.end()};
}

inline RECT toRect(const PixelBox& box) { return {box.left, box.top, box.right, box.bottom}; }
inline PixelBox toBox(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

inline HINSTANCE thisProgram() { return GetModuleHandleW(nullptr); }

}  // namespace forms::win32

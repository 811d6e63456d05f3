#include "tests/window/input.h"

#include "forms/win32/api.h"

namespace {

using forms::win32::check;

void send(INPUT input) { check(SendInput(1, &input, sizeof input), "SendInput"); }

void sendKey(WORD key, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = flags;
    send(input);
}

}  // namespace

void pointAt(POINT place) { check(SetCursorPos(place.x, place.y), "SetCursorPos"); }

void mouseButton(DWORD change) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = change;
    send(input);
}

void clickAt(POINT place) {
    pointAt(place);
    mouseButton(MOUSEEVENTF_LEFTDOWN);
    mouseButton(MOUSEEVENTF_LEFTUP);
}

void pressKey(WORD key) {
    sendKey(key, 0);
    sendKey(key, KEYEVENTF_KEYUP);
}

void pressKeyWith(WORD modifier, WORD key) {
    sendKey(modifier, 0);
    pressKey(key);
    sendKey(modifier, KEYEVENTF_KEYUP);
}

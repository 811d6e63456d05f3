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

void pointAt(POINT place) { mouseAt(place, 0); }

// Each event carries its place: under Wine a late report from the X server can put the pointer back
// between a move and the click after it.
void mouseAt(POINT place, DWORD change) {
    const auto in65536ths = [](LONG pixel, int screenSide) {
        return (pixel * 65536 + 32768) / GetSystemMetrics(screenSide);
    };
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = in65536ths(place.x, SM_CXSCREEN);
    input.mi.dy = in65536ths(place.y, SM_CYSCREEN);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | change;
    send(input);
}

void clickAt(POINT place) {
    mouseAt(place, MOUSEEVENTF_LEFTDOWN);
    mouseAt(place, MOUSEEVENTF_LEFTUP);
}

void rightClickAt(POINT place) {
    mouseAt(place, MOUSEEVENTF_RIGHTDOWN);
    mouseAt(place, MOUSEEVENTF_RIGHTUP);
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

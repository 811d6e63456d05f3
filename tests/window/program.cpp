/*
 * Starts a program, finds its windows from outside, and ends it. The constructor fills the process
 * information on which the other methods rely: the thread's id picks out windows and focus, the
 * process handle tells when the program has ended. Waiting is done by polling, so the test's own
 * windows go on answering.
 */
#include "tests/window/program.h"

#include <array>

#include "forms/win32/api.h"
#include "tests/window/wait.h"

using forms::win32::check;

std::filesystem::path besideTests(std::wstring_view name) {
    std::array<wchar_t, 1024> self{};
    check(GetModuleFileNameW(nullptr, self.data(), self.size()), "GetModuleFileName");
    return std::filesystem::path{self.data()}.replace_filename(name);
}

// Reads the caption without sending the window a message, so a program that hangs cannot block the
// test. The zeroed buffer gives an empty text if there is nothing to read.
std::wstring textOf(HWND window) {
    std::array<wchar_t, 1024> text{};
    InternalGetWindowText(window, text.data(), text.size());
    return text.data();
}

Program::Program(const std::filesystem::path& file) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    check(CreateProcessW(file.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                         &startup, &started_),
          "CreateProcess");
}

// Termination only begins with the call, so the wait is needed before the program's file can be
// replaced or deleted. The handles are closed last because the wait uses one.
Program::~Program() {
    TerminateProcess(started_.hProcess, 0);
    WaitForSingleObject(started_.hProcess, INFINITE);
    CloseHandle(started_.hThread);
    CloseHandle(started_.hProcess);
}

// Each call goes on from the window found before, and null ends the search. Only windows of the
// program's first thread count.
HWND Program::findWindow(std::wstring_view className) const {
    const std::wstring name{className};
    HWND window = nullptr;
    while ((window = FindWindowExW(nullptr, window, name.c_str(), nullptr)) != nullptr) {
        if (GetWindowThreadProcessId(window, nullptr) == started_.dwThreadId &&
            IsWindowVisible(window) != FALSE) {
            break;
        }
    }
    return window;
}

HWND Program::awaitWindow(std::wstring_view className) const {
    HWND window = nullptr;
    // The result can be ignored: after a timeout the window is still null, and the check below
    // throws.
    eventually([&] { return (window = findWindow(className)) != nullptr; });
    return check(window, "Waiting for a window");
}

std::wstring Program::focusedCaption() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(started_.dwThreadId, &info);
    return textOf(info.hwndFocus);
}

std::optional<DWORD> Program::awaitExitCode() const {
    // A timeout of zero only asks, and leaves the waiting to the polling loop.
    if (!eventually([&] { return WaitForSingleObject(process(), 0) == WAIT_OBJECT_0; })) {
        return std::nullopt;
    }
    DWORD code = 0;
    check(GetExitCodeProcess(process(), &code), "GetExitCodeProcess");
    return code;
}

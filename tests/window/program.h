#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// A file in the folder of the running executable.
std::filesystem::path besideTests(std::wstring_view name);

std::wstring textOf(HWND window);

/// A program that a test has started. It does not outlive this object.
class Program {
public:
    explicit Program(const std::filesystem::path& file);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    HANDLE process() const { return started_.hProcess; }

    /// Its visible top-level window of a class, or null.
    HWND findWindow(std::wstring_view className) const;
    /// Waits for such a window, and throws if none comes.
    HWND awaitWindow(std::wstring_view className) const;
    /// The caption of the control that has the keyboard focus.
    std::wstring focusedCaption() const;
    /// Waits for the program to end; nothing if it does not.
    std::optional<DWORD> awaitExitCode() const;

private:
    PROCESS_INFORMATION started_{};
};

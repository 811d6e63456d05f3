#pragma once

#include <windows.h>

#include <chrono>

/// Asks until the condition holds, and returns false if it never does. Keeps the test's own windows
/// answering meanwhile.
template <class Condition>
bool eventually(Condition condition, std::chrono::seconds patience = std::chrono::seconds{20}) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        for (MSG message{}; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE;) {
            DispatchMessageW(&message);
        }
        Sleep(2);
    }
    return true;
}

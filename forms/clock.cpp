/*
 * Reads the system clock in whole seconds and extracts the second within the minute.
 */
#include "forms/clock.h"

namespace forms {

DateTime systemTime() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

int secondOfMinute(DateTime time) {
    // For 12:34:56 it subtracts 12:34:00 and returns 56. Rounding down keeps times before 1970 in
    // range too.
    return static_cast<int>((time - std::chrono::floor<std::chrono::minutes>(time)).count());
}

}  // namespace forms

#pragma once

#include <chrono>
#include <functional>

namespace forms {

/// A date and a time of day, in whole seconds.
using DateTime = std::chrono::sys_seconds;

/// Tells the current time.
using Clock = std::function<DateTime()>;

/// The computer's own clock.
DateTime systemTime();

/// From 0 to 59.
int secondOfMinute(DateTime time);

}  // namespace forms

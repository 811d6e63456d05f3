#pragma once

#include <string>

#include "forms/form.h"

namespace forms::win32 {

/// Puts the form on the screen and returns the exit code when the program ends. After an unhandled
/// error the window goes, one message box names what failed, and the code is not 0.
int run(Form& form, const std::wstring& programName);

}  // namespace forms::win32

/*
 * Throws a RuntimeError that holds the failed call's name and error code.
 */
#include "forms/win32/api.h"

#include "forms/error.h"

namespace forms::win32 {

void fail(std::string_view call, DWORD errorCode) {
    throw RuntimeError{std::string{call} + " failed (error " + std::to_string(errorCode) + ")"};
}

}  // namespace forms::win32

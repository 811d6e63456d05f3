/*
 * Builds the form and passes it to the Win32 front end, whose result becomes the exit code.
 */
#include <windows.h>

#include "board/form1.h"
#include "forms/win32/run.h"

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, LPWSTR /*commandLine*/,
                    int /*show*/) {
    board::Form1 form;
    return forms::win32::run(form, L"Найди меловир");
}

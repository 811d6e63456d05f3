#pragma once

#include <windows.h>

// The real pointer and keyboard: these go through the system's input queue, as a person's do.

/// Moves the pointer to a place on the screen.
void pointAt(POINT place);
/// Takes one of the MOUSEEVENTF_ flags.
void mouseButton(DWORD change);
void clickAt(POINT place);

void pressKey(WORD key);
void pressKeyWith(WORD modifier, WORD key);

#pragma once

#include <windows.h>

// The real pointer and keyboard: these go through the system's input queue, as a person's do.

/// Moves the pointer to a place on the screen.
void pointAt(POINT place);
/// `change` is a MOUSEEVENTF_ flag: a button going down or up.
void mouseAt(POINT place, DWORD change);
void clickAt(POINT place);
void rightClickAt(POINT place);

void pressKey(WORD key);
void pressKeyWith(WORD modifier, WORD key);

// The text of a window, of any length.
#pragma once
#include <windows.h>

#include <string>

std::string WindowText(HWND window);

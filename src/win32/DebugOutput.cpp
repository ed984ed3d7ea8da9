#include "win32/DebugOutput.h"

#include <windows.h>

void WriteDebuggerOutput(const char* text) { OutputDebugStringA(text ? text : ""); }

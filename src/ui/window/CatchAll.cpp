#include "ui/window/CatchAll.h"

#include "win32/DebugOutput.h"

void ReportCaughtException(const char* text) { WriteDebuggerOutput(text); }

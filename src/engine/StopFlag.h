// The stop flag: set by StopBuild (possibly while a tool runs), cleared when a compile or build
// starts, tested by the build loop and the output parsers between steps.
#pragma once
#include <atomic>

extern std::atomic<bool> StopRequested;

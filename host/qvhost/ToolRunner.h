// HostRunTool's runner: one child process at a time, no shell; StopRunningTool ends it from the
// console control handler's thread. After Ctrl+C (StopGuard::Stopped) no further tool starts.
#pragma once

int RunTool(const char* commandLine, const char* folder, char* buffer, int size, int* exitCode);
// Ends the running tool and whatever it started; true when one was running.
bool StopRunningTool();

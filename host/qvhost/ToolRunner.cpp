/*
 * Passes each tool call to one shared process runner, unless Ctrl+C has been pressed, and prints
 * the runner's reason when a tool could not be run.
 */
#include "ToolRunner.h"

#include <windows.h>

#include "Console.h"
#include "ConsoleGuards.h"
#include "runner/ProcessRunner.h"

// Shared, so that StopRunningTool reaches the run another thread is waiting in.
static CProcessRunner& Runner() {
  static CProcessRunner runner;
  return runner;
}

int RunTool(const char* commandLine, const char* folder, char* buffer, int size, int* exitCode) {
  if (StopGuard::Stopped()) {
    // After Ctrl+C nothing new starts: the call ends as an interrupted run does.
    if (buffer && size > 0) buffer[0] = 0;
    if (exitCode) *exitCode = static_cast<int>(STATUS_CONTROL_C_EXIT);
    return 1;
  }
  int ran = Runner().Run(commandLine, folder, buffer, size, exitCode);
  if (!ran) PrintReason(std::string("cannot run ") + (commandLine ? commandLine : "") + ": " + Runner().Failure());
  return ran;
}

bool StopRunningTool() { return Runner().Stop(); }

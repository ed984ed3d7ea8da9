#include "ToolRunner.h"

#include "Console.h"
#include "runner/ProcessRunner.h"

static CProcessRunner& Runner() {
  static CProcessRunner runner;
  return runner;
}

int RunTool(const char* commandLine, const char* folder, char* buffer, int size, int* exitCode) {
  int ran = Runner().Run(commandLine, folder, buffer, size, exitCode);
  if (!ran) PrintReason(std::string("cannot run ") + (commandLine ? commandLine : "") + ": " + Runner().Failure());
  return ran;
}

bool StopRunningTool() { return Runner().Stop(); }

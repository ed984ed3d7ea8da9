// The arguments a simulated tool works on: its command line with every "-f file" replaced, in
// place, by the arguments read from that file.
#pragma once
#include <string>
#include <vector>

#include "Records.h"

struct ToolArguments {
  std::vector<std::string> args;  // after the program name, response files expanded
  // A fatal problem with a response file ("-f" without a file, a file that cannot be read, files
  // nested too deeply); empty tag when there is none. args then holds what was read before it.
  std::string problemTag, problem;
};

// Splits the command line (SplitCommandLine) and expands "-f file": the file's text is split by the
// same quoting rules, line breaks counting as blanks, and its arguments stand where "-f file"
// stood. A response file may name further response files, up to 8 levels deep. Relative file
// names are taken against the current folder.
ToolArguments ReadToolArguments(const char* commandLine);

// For a tool whose arguments have a problem: prints the banner and the problem as a fatal error
// (tagged when "--IDE2" was read before it), the summary, and returns the exit code.
int ReportArgumentProblem(const ToolArguments& command, ToolFamily family, const std::string& title);

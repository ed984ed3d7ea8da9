// The simulated librarian: packs the named objects into a library ("-o" or "--create" names it).
#include <windows.h>

#include "CommandLine.h"
#include "Files.h"
#include "ObjectFile.h"
#include "Records.h"
#include "ResponseFiles.h"
#include "SimLog.h"

static const char kTitle[] = "Simulated ARM librarian iarchive V5.11 (stand-in)";

int main() {
  AppendSimLog("iarchive");
  ToolArguments command = ReadToolArguments(GetCommandLineA());
  if (!command.problemTag.empty()) return ReportArgumentProblem(command, ToolFamily::Linker, kTitle);
  const std::vector<std::string>& args = command.args;

  bool tagged = false, create = false;
  std::string library, problem;
  std::vector<std::string> inputs;
  CArgCursor cursor(args);
  std::string arg;
  while (cursor.Next(arg)) {
    if (arg == "--IDE2") {
      tagged = true;
    } else if (arg == "-o" || arg == "--output") {
      if (!cursor.Value(library)) problem = "option \"" + arg + "\" requires a value";
    } else if (arg == "--create" || arg == "-c") {
      create = true;
    } else if (!arg.empty() && arg[0] == '-') {
      // other switches are accepted
    } else if (create && library.empty()) {
      library = arg;  // "--create library objects..."
    } else {
      inputs.push_back(arg);
    }
  }

  CToolOutput out(ToolFamily::Linker, tagged);
  out.Banner(kTitle);
  if (!problem.empty()) out.Message(Severity::Error, "", 0, 0, "Ms001", problem);
  if (library.empty()) out.Message(Severity::Error, "", 0, 0, "Ms002", "no library file given");

  std::vector<LibraryMember> members;
  for (const std::string& input : inputs) {
    LibraryMember m;
    if (!ReadWholeFile(input, m.data)) {
      out.Message(Severity::Error, "", 0, 0, "Ms003", "could not open file \"" + input + "\"");
      continue;
    }
    m.name = FullPath(input);
    members.push_back(m);
  }
  if (out.errors == 0 && !WriteWholeFile(library, FormatLibrary(members)))
    out.Message(Severity::Fatal, "", 0, 0, "Ms004", "could not create library \"" + library + "\"");
  if (out.errors && !library.empty()) RemoveFile(library);
  return out.Finish();
}

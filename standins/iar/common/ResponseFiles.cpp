#include "ResponseFiles.h"

#include "CommandLine.h"
#include "Files.h"

static const int kMaxResponseDepth = 8;

// Appends in to out, expanding response files; false (problem set) at the first one that fails.
static bool Expand(const std::vector<std::string>& in, int depth, ToolArguments& out) {
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] != "-f") {
      out.args.push_back(in[i]);
      continue;
    }
    if (i + 1 >= in.size()) {
      out.problemTag = "Ms001";
      out.problem = "option \"-f\" requires a value";
      return false;
    }
    const std::string& file = in[++i];
    if (depth >= kMaxResponseDepth) {
      out.problemTag = "Ms005";
      out.problem = "response files nested too deeply at \"" + file + "\"";
      return false;
    }
    std::string text;
    if (!ReadWholeFile(file, text)) {
      out.problemTag = "Ms003";
      out.problem = "could not open file \"" + file + "\"";
      return false;
    }
    if (!Expand(SplitArguments(text.c_str(), true), depth + 1, out)) return false;
  }
  return true;
}

ToolArguments ReadToolArguments(const char* commandLine) {
  ToolArguments command;
  std::vector<std::string> args = SplitCommandLine(commandLine);
  if (!args.empty()) args.erase(args.begin());
  Expand(args, 0, command);
  return command;
}

int ReportArgumentProblem(const ToolArguments& command, ToolFamily family, const std::string& title) {
  bool tagged = false;
  for (const std::string& arg : command.args) tagged = tagged || arg == "--IDE2";
  CToolOutput out(family, tagged);
  out.Banner(title);
  out.Message(Severity::Fatal, "", 0, 0, command.problemTag, command.problem);
  return out.Finish();
}

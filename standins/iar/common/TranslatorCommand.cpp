#include "TranslatorCommand.h"

#include <windows.h>

#include "ResponseFiles.h"
#include "SimLog.h"

bool COptionValues::Need(const std::string& arg, std::string& into) {
  if (cursor_.Value(into)) return true;
  request_.problems.push_back({missingTag_, "option \"" + arg + "\" requires a value"});
  return false;
}

int RunTranslator(const TranslatorTool& tool) {
  AppendSimLog(tool.name);
  ToolArguments command = ReadToolArguments(GetCommandLineA());
  if (!command.problemTag.empty()) return ReportArgumentProblem(command, tool.family, tool.title);
  const std::vector<std::string>& args = command.args;

  TranslateRequest request;
  request.tool = tool.name;
  request.title = tool.title;
  request.family = tool.family;
  request.options = args;

  CArgCursor cursor(args);
  COptionValues values(cursor, request, tool.missingValueTag);
  std::string arg, value;
  while (cursor.Next(arg)) {
    if (tool.ownOption(arg, values, request)) continue;
    if (arg == "--IDE2") {
      request.tagged = true;
    } else if (arg == "-o") {
      values.Need(arg, request.object);
    } else if (arg == "-I") {
      if (values.Need(arg, value)) request.includeDirs.push_back(value);
    } else if (arg.compare(0, 2, "-I") == 0) {
      request.includeDirs.push_back(arg.substr(2));
    } else if (arg == "-D") {
      values.Need(arg, value);
    } else if (arg == "--diag_suppress") {
      if (values.Need(arg, value)) request.control.Suppress(value);
    } else if (arg == "--diag_error") {
      if (values.Need(arg, value)) request.control.Reclassify(value, Severity::Error);
    } else if (arg == "--diag_warning") {
      if (values.Need(arg, value)) request.control.Reclassify(value, Severity::Warning);
    } else if (arg == "--diag_remark") {
      if (values.Need(arg, value)) request.control.Reclassify(value, Severity::Remark);
    } else if (IsOneOf(arg, tool.valueOptions)) {
      values.Need(arg, value);
    } else if (arg.empty() || arg[0] != '-') {
      if (request.source.empty()) request.source = arg;  // one source per run; more are ignored
    }
  }
  return Translate(request);
}

/*
 * Builds command lines for the staged tools, runs them and picks apart the text they leave behind.
 * Tool, Q and QDir supply the pieces that RunTool joins without adding blanks; FileRecords and
 * ObjectLines then read values out of tool output and object files.
 */
#include "SimTools.h"

#include "runner/ProcessRunner.h"
#include "win32/AnsiChars.h"

std::string Tool(const std::string& name) { return std::string(OSTREVIN_STAGE_DIR) + "\\toolkit\\ARM\\bin\\" + name + ".exe"; }

std::string Q(const std::string& value) { return " \"" + value + "\""; }

std::string QDir(const std::string& directory) {
  std::string d = directory;
  if (EndsWithAnsiChar(d, '\\')) d.pop_back();
  return Q(d) + "\\";
}

std::string ToolkitInc() { return std::string(OSTREVIN_STAGE_DIR) + "\\toolkit\\ARM\\INC"; }

ToolRun RunTool(const std::string& name, const std::string& arguments, const std::string& folder) {
  ToolRun run;
  CProcessRunner runner;
  run.ran = runner.Run(Tool(name) + arguments, folder.c_str(), run.output, &run.exitCode);
  return run;
}

std::string Records(const std::string& output) { return output.size() > 330 ? output.substr(330) : std::string(); }

std::vector<std::string> FileRecords(const std::string& output) {
  std::vector<std::string> paths;
  size_t pos = 0;
  while ((pos = output.find("$$TOOL_BEGIN", pos)) != std::string::npos) {
    size_t end = output.find("$$TOOL_END", pos);
    std::string record = output.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
    // 12 is the length of $$TOOL_BEGIN; stepping past it keeps the next search from finding the
    // same record.
    pos += 12;
    if (record.find("$$TYPE") != std::string::npos) continue;
    size_t field = record.find("$$FILEPATH \"");
    if (field == std::string::npos) continue;
    field += 12;
    paths.push_back(record.substr(field, record.find('"', field) - field));
  }
  return paths;
}

std::vector<std::string> ObjectLines(const std::string& objectText, const std::string& key) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < objectText.size()) {
    size_t end = objectText.find('\n', pos);
    if (end == std::string::npos) end = objectText.size();
    std::string line = objectText.substr(pos, end - pos);
    // The blank is part of the match, so a longer word that merely starts with key does not count.
    if (line.compare(0, key.size() + 1, key + " ") == 0) lines.push_back(line.substr(key.size() + 1));
    pos = end + 1;
  }
  return lines;
}

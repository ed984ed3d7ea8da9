// Runs the staged simulated tools as processes through the host's runner, on files of a TempDir.
#pragma once
#include <string>
#include <vector>

#include "support/TempDir.h"

// The staged tool's path, e.g. Tool("iccarm").
std::string Tool(const std::string& name);

struct ToolRun {
  int ran = 0;
  int exitCode = -1;
  std::string output;
};
// Runs the tool with the argument text (which starts with a blank) in folder.
ToolRun RunTool(const std::string& name, const std::string& arguments, const std::string& folder);

// Argument text pieces as the plug-in writes them: a blank and the quoted value; a directory
// without its trailing backslash inside the quotes and one backslash after them.
std::string Q(const std::string& value);
std::string QDir(const std::string& directory);
// The staged toolkit's INC folder.
std::string ToolkitInc();

// The output after the banner the build engine skips.
std::string Records(const std::string& output);
// The values of every occurrence of field (e.g. "$$FILEPATH") in records without "$$TYPE".
std::vector<std::string> FileRecords(const std::string& output);
// The lines of an object file that start with key and a blank, without the key.
std::vector<std::string> ObjectLines(const std::string& objectText, const std::string& key);

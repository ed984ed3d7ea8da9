// The simulated assembler: reads the options the plug-in passes and runs the shared translation.
#include <windows.h>

#include "CommandLine.h"
#include "ResponseFiles.h"
#include "SimLog.h"
#include "Translator.h"

// Options whose value is the next argument (or "=value") and that change nothing here.
static const char* const kValueOptions[] = {"--cpu", "--fpu", "--endian", "--cpu_mode", "--preinclude",
                                            nullptr};

static const char kTitle[] = "Simulated ARM assembler iasmarm V5.11 (stand-in)";

int main() {
  AppendSimLog("iasmarm");
  ToolArguments command = ReadToolArguments(GetCommandLineA());
  if (!command.problemTag.empty()) return ReportArgumentProblem(command, ToolFamily::Assembler, kTitle);
  const std::vector<std::string>& args = command.args;

  TranslateRequest request;
  request.tool = "iasmarm";
  request.title = kTitle;
  request.family = ToolFamily::Assembler;
  request.options = args;

  CArgCursor cursor(args);
  std::string arg, value;
  auto needValue = [&](std::string& into) {
    if (cursor.Value(into)) return true;
    request.problems.push_back({"As001", "option \"" + arg + "\" requires a value"});
    return false;
  };
  while (cursor.Next(arg)) {
    if (arg == "--IDE2") {
      request.tagged = true;
    } else if (arg == "-o") {
      needValue(request.object);
    } else if (arg == "-I") {
      if (needValue(value)) request.includeDirs.push_back(value);
    } else if (arg.compare(0, 2, "-I") == 0) {
      request.includeDirs.push_back(arg.substr(2));
    } else if (arg == "-D") {
      needValue(value);
    } else if (arg.compare(0, 2, "-L") == 0) {
      // "-L" + folder: the listing goes there, named after the source; "-L" alone: the current folder.
      ListingRequest listing;
      listing.target = arg.substr(2);
      listing.extension = ".lst";
      request.listings.push_back(listing);
    } else if (arg == "-l") {
      ListingRequest listing;
      listing.extension = ".lst";
      if (needValue(listing.target)) request.listings.push_back(listing);
    } else if (arg == "-w-") {
      request.control.warningsOff = true;
    } else if (arg == "-w+") {
      request.control.warningsOff = false;
    } else if (arg == "--diag_suppress") {
      if (needValue(value)) request.control.Suppress(value);
    } else if (arg == "--diag_error") {
      if (needValue(value)) request.control.Reclassify(value, Severity::Error);
    } else if (arg == "--diag_warning") {
      if (needValue(value)) request.control.Reclassify(value, Severity::Warning);
    } else if (arg == "--diag_remark") {
      if (needValue(value)) request.control.Reclassify(value, Severity::Remark);
    } else if (IsOneOf(arg, kValueOptions)) {
      needValue(value);
    } else if (arg.empty() || arg[0] != '-') {
      if (request.source.empty()) request.source = arg;  // one source per run; more are ignored
    }
    // Any other option (-r, -s+, -M<>, -j, -n, -t8, -E10, ...) is accepted as a switch.
  }
  return Translate(request);
}

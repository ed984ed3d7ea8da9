// The simulated C/C++ compiler: reads the options the plug-in passes and runs the shared translation.
#include <windows.h>

#include <cstring>

#include "CommandLine.h"
#include "ResponseFiles.h"
#include "SimLog.h"
#include "Translator.h"

// Options whose value is the next argument (or "=value") and that change nothing here.
static const char* const kValueOptions[] = {
    "--dlib_config", "--endian", "--cpu", "--fpu", "--cpu_mode", "--preinclude", "--dependencies",
    "--section", "--error_limit", "--system_include_dir", "--preprocess", "--diagnostics_tables",
    "--public_equ", "--object_attribute", nullptr};

// A listing option "-l" followed by its letters: C listing for c, C; assembler listing for a, A, b, B, D.
static bool ListingOption(const std::string& arg, ListingRequest& listing) {
  if (arg.size() < 3 || arg[0] != '-' || arg[1] != 'l') return false;
  for (size_t i = 2; i < arg.size(); ++i)
    if (!strchr("aAbBcCDNH", arg[i])) return false;
  char kind = arg[2];
  if (kind == 'c' || kind == 'C') {
    listing.extension = ".lst";
    listing.assembly = false;
  } else if (strchr("aAbBD", kind)) {
    listing.extension = ".s";
    listing.assembly = true;
  } else {
    return false;
  }
  return true;
}

static const char kTitle[] = "Simulated ARM C/C++ compiler iccarm V5.11 (stand-in)";

int main() {
  AppendSimLog("iccarm");
  ToolArguments command = ReadToolArguments(GetCommandLineA());
  if (!command.problemTag.empty()) return ReportArgumentProblem(command, ToolFamily::Compiler, kTitle);
  const std::vector<std::string>& args = command.args;

  TranslateRequest request;
  request.tool = "iccarm";
  request.title = kTitle;
  request.family = ToolFamily::Compiler;
  request.options = args;

  CArgCursor cursor(args);
  std::string arg, value;
  auto needValue = [&](std::string& into) {
    if (cursor.Value(into)) return true;
    request.problems.push_back({"Ms001", "option \"" + arg + "\" requires a value"});
    return false;
  };
  while (cursor.Next(arg)) {
    ListingRequest listing;
    if (arg == "--IDE2") {
      request.tagged = true;
    } else if (arg == "-o" || arg == "--output") {
      needValue(request.object);
    } else if (arg == "-I") {
      if (needValue(value)) request.includeDirs.push_back(value);
    } else if (arg.compare(0, 2, "-I") == 0) {
      request.includeDirs.push_back(arg.substr(2));
    } else if (arg == "-D") {
      needValue(value);
    } else if (ListingOption(arg, listing)) {
      if (needValue(listing.target)) request.listings.push_back(listing);
    } else if (arg == "--diag_suppress") {
      if (needValue(value)) request.control.Suppress(value);
    } else if (arg == "--diag_remark") {
      if (needValue(value)) request.control.Reclassify(value, Severity::Remark);
    } else if (arg == "--diag_warning") {
      if (needValue(value)) request.control.Reclassify(value, Severity::Warning);
    } else if (arg == "--diag_error") {
      if (needValue(value)) request.control.Reclassify(value, Severity::Error);
    } else if (arg == "--warnings_are_errors") {
      request.control.warningsAreErrors = true;
    } else if (IsOneOf(arg, kValueOptions)) {
      needValue(value);
    } else if (arg.empty() || arg[0] != '-') {
      if (request.source.empty()) request.source = arg;  // one source per run; more are ignored
    }
    // Any other option is accepted as a switch.
  }
  return Translate(request);
}

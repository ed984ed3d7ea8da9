// The simulated linker: checks that every input exists, reports the link messages the objects
// carry, and writes the image (a text naming its inputs), the map and the log.
#include <windows.h>

#include "CommandLine.h"
#include "Files.h"
#include "ObjectFile.h"
#include "Records.h"
#include "ResponseFiles.h"
#include "SimLog.h"

// Options whose value is the next argument (or "=value") and that only go into the image text.
static const char* const kValueOptions[] = {
    "--config_def", "--define_symbol", "--keep", "--entry", "--cpu", "--fpu", "--redirect", "--place_holder",
    "--export_builtin_config", "--diagnostics_tables", "--error_limit", "--search", nullptr};

// Filled completely by the option loop before any file is touched, so the order of options on the
// command line does not affect how the inputs are handled.
struct LinkRequest {
  bool tagged = false;
  std::vector<std::string> inputs;
  std::string target, map, logCategories, logFile, config;
  std::vector<std::pair<std::string, std::string>> settings;  // other options with values, for the image
  std::vector<std::string> imageInputs;
};

// A missing option value, kept until the loop ends: the output object that reports it needs the
// --IDE2 flag, which may come later on the command line.
struct CommandProblemText {
  std::string tag, text;
};

static const char kTitle[] = "Simulated ARM linker ilinkarm V5.11 (stand-in)";

int main() {
  AppendSimLog("ilinkarm");
  ToolArguments command = ReadToolArguments(GetCommandLineA());
  if (!command.problemTag.empty()) return ReportArgumentProblem(command, ToolFamily::Linker, kTitle);
  const std::vector<std::string>& args = command.args;

  LinkRequest request;
  std::vector<CommandProblemText> problems;
  CArgCursor cursor(args);
  std::string arg, value;
  // Captures arg by reference, so the message names the option being read at that moment. Callers
  // that append or apply the value test the result first, which keeps a stale value from an
  // earlier option out of the request.
  auto needValue = [&](std::string& into) {
    if (cursor.Value(into)) return true;
    problems.push_back({"Li002", "option \"" + arg + "\" requires a value"});
    return false;
  };
  CDiagnosticControl control;
  while (cursor.Next(arg)) {
    if (arg == "--IDE2") {
      request.tagged = true;
    } else if (arg == "-o" || arg == "--output") {
      needValue(request.target);
    } else if (arg == "--map") {
      needValue(request.map);
    } else if (arg == "--log") {
      needValue(request.logCategories);
    } else if (arg == "--log_file") {
      needValue(request.logFile);
    } else if (arg == "--config") {
      needValue(request.config);
    } else if (arg == "--image_input") {
      if (needValue(value)) request.imageInputs.push_back(value);
    } else if (arg == "--warnings_are_errors") {
      control.warningsAreErrors = true;
    } else if (arg == "--diag_suppress") {
      if (needValue(value)) control.Suppress(value);
    } else if (arg == "--diag_error") {
      if (needValue(value)) control.Reclassify(value, Severity::Error);
    } else if (arg == "--diag_warning") {
      if (needValue(value)) control.Reclassify(value, Severity::Warning);
    } else if (arg == "--diag_remark") {
      if (needValue(value)) control.Reclassify(value, Severity::Remark);
    } else if (IsOneOf(arg, kValueOptions)) {
      // The leading dashes are dropped for the image text: "--entry" followed by "main" is stored
      // as the pair entry, main.
      if (needValue(value)) request.settings.emplace_back(arg.substr(arg[1] == '-' ? 2 : 1), value);
    } else if (!arg.empty() && arg[0] == '-') {
      // Must stay behind the known options, since it takes anything else that starts with a dash
      // and records it in the image instead of rejecting it.
      request.settings.emplace_back("switch", arg);
    } else {
      request.inputs.push_back(arg);
    }
  }

  CToolOutput out(ToolFamily::Linker, request.tagged);
  // Set before the first message, so a --diag_suppress at the end of the command line also covers
  // problems found at its start.
  out.control = control;
  out.Banner(kTitle);
  for (const CommandProblemText& p : problems) out.Message(Severity::Error, "", 0, 0, p.tag, p.text);

  ImageText image;
  image.lines.emplace_back("tool", "ilinkarm");
  if (!request.config.empty()) {
    if (FileExists(request.config))
      image.lines.emplace_back("config", FullPath(request.config));
    else
      out.Message(Severity::Error, "", 0, 0, "Li001", "could not open file \"" + request.config + "\"");
  }
  for (const auto& s : request.settings) image.lines.push_back(s);

  std::vector<std::string> modules;  // "object <path> (<source>)" lines for the map and the log
  if (request.inputs.empty()) out.Message(Severity::Error, "", 0, 0, "Li003", "no input files");
  for (const std::string& input : request.inputs) {
    std::string data;
    // A missing input does not end the loop, so a single run names all the inputs that cannot be
    // opened.
    if (!ReadWholeFile(input, data)) {
      out.Message(Severity::Error, "", 0, 0, "Li001", "could not open file \"" + input + "\"");
      continue;
    }
    const std::string full = FullPath(input);
    ObjectText object;
    std::vector<LibraryMember> members;
    // The object format is tried first, then the library format. Data that is neither is still
    // accepted and listed by path, without a source or member count.
    if (ParseObject(data, object)) {
      image.lines.emplace_back("object", full);
      modules.push_back(full + " (" + object.source + ")");
      // Messages stored in the object when it was compiled come out at link time. An error among
      // them keeps the image from being written.
      for (const LinkDirective& d : object.link)
        out.Message(d.error ? Severity::Error : Severity::Warning, "", 0, 0, d.tag, d.text);
    } else if (ParseLibrary(data, members)) {
      image.lines.emplace_back("library", full);
      modules.push_back(full + " (library, " + std::to_string(members.size()) + " members)");
    } else {
      image.lines.emplace_back("input", full);  // an object or library not made by these tools
      modules.push_back(full);
    }
  }

  for (const std::string& imageInput : request.imageInputs) {
    // file,symbol,section,alignment; the file may itself contain commas.
    size_t c3 = imageInput.rfind(',');
    // The commas are searched from the right so that those in the file name survive:
    // "a,b.bin,Logo,.rodata,4" has its last three at 20, 12 and 7, which gives the file "a,b.bin".
    // The tests for 0 matter because 0 - 1 wraps round and rfind would search the whole text
    // again. With fewer than three commas the whole text is taken as the file.
    size_t c2 = c3 == std::string::npos || c3 == 0 ? std::string::npos : imageInput.rfind(',', c3 - 1);
    size_t c1 = c2 == std::string::npos || c2 == 0 ? std::string::npos : imageInput.rfind(',', c2 - 1);
    std::string file = c1 == std::string::npos ? imageInput : imageInput.substr(0, c1);
    if (!FileExists(file)) {
      out.Message(Severity::Error, "", 0, 0, "Li001", "could not open file \"" + file + "\"");
      continue;
    }
    image.lines.emplace_back("image_input", imageInput);
  }

  if (request.target.empty()) request.target = "a.out";
  // The image is written before the map and the log, and each of the three steps checks the error
  // count again, so an error found earlier leaves all of them unwritten.
  if (out.errors == 0) {
    if (!WriteWholeFile(request.target, FormatImage(image)))
      out.Message(Severity::Fatal, "", 0, 0, "Li004", "could not create output file \"" + request.target + "\"");
  }
  if (out.errors == 0 && !request.map.empty()) {
    std::string map = "Simulated linker map of " + FullPath(request.target) + "\n\nMODULES\n";
    for (const std::string& m : modules) map += "  " + m + "\n";
    map += "\nSETTINGS\n";
    for (const auto& l : image.lines) map += "  " + l.first + " " + l.second + "\n";
    if (!WriteWholeFile(request.map, map))
      out.Message(Severity::Error, "", 0, 0, "Li004", "could not create map file \"" + request.map + "\"");
  }
  if (out.errors == 0 && !request.logFile.empty()) {
    std::string log = "Simulated linker log, categories " + request.logCategories + "\n";
    // The module list is repeated for each category: two categories and three modules give six
    // lines.
    for (const std::string& category : SplitAt(request.logCategories, ','))
      for (const std::string& m : modules) log += category + ": " + m + "\n";
    if (!WriteWholeFile(request.logFile, log))
      out.Message(Severity::Error, "", 0, 0, "Li004", "could not create log file \"" + request.logFile + "\"");
  }
  // Runs after the map and log as well, so a failure there also removes an image just written. An
  // image left by an earlier run goes too, and a failed link cannot be mistaken for a finished
  // one.
  if (out.errors) RemoveFile(request.target);
  return out.Finish();
}

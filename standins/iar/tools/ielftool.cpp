// The simulated converter: writes the image's bytes as S-records, Intel hex or raw binary.
// Its output is plain text (the build engine does not read it).
#include <windows.h>

#include <cstdio>

#include "CommandLine.h"
#include "Files.h"
#include "ImageFormats.h"
#include "Records.h"
#include "ResponseFiles.h"
#include "SimLog.h"

enum class Format { None, SRecords, IntelHex, Binary };

static const char kTitle[] = "Simulated ELF converter ielftool V5.11 (stand-in)";

int main() {
  AppendSimLog("ielftool");
  // main declares no parameters, so the raw command line is split here. A problem found in it ends
  // the run before any switch is looked at.
  ToolArguments command = ReadToolArguments(GetCommandLineA());
  if (!command.problemTag.empty()) return ReportArgumentProblem(command, ToolFamily::Linker, kTitle);
  const std::vector<std::string>& args = command.args;

  Format format = Format::None;
  bool verbose = false;
  std::vector<std::string> files;
  CArgCursor cursor(args);
  std::string arg;
  while (cursor.Next(arg)) {
    // Switches may come in any order and the last format wins: "--srec --bin" writes raw binary.
    if (arg == "--srec") format = Format::SRecords;
    else if (arg == "--ihex") format = Format::IntelHex;
    else if (arg == "--bin") format = Format::Binary;
    else if (arg == "--verbose") verbose = true;
    else if (!arg.empty() && arg[0] != '-') files.push_back(arg);
    // other switches are accepted
  }

  CToolOutput out(ToolFamily::Linker, false);
  out.Banner(kTitle);
  if (format == Format::None) out.Message(Severity::Error, "", 0, 0, "Ms001", "no output format given");
  // Both checks run, so one call can report a missing format and a wrong file count together.
  // Indexing files[0] and files[1] below depends on this error being counted in out.errors.
  if (files.size() != 2) out.Message(Severity::Error, "", 0, 0, "Ms002", "expected an input and an output file");
  std::string bytes;
  if (out.errors == 0 && !ReadWholeFile(files[0], bytes))
    out.Message(Severity::Error, "", 0, 0, "Ms003", "could not open file \"" + files[0] + "\"");
  if (out.errors == 0) {
    std::string converted = format == Format::SRecords ? ToSRecords(bytes, NameOf(files[1]))
                            : format == Format::IntelHex ? ToIntelHex(bytes)
                                                         : bytes;
    // The note appears after a successful write, and the size in it is that of the input bytes,
    // not of the longer S-record or hex text.
    if (!WriteWholeFile(files[1], converted))
      out.Message(Severity::Error, "", 0, 0, "Ms004", "could not create file \"" + files[1] + "\"");
    else if (verbose)
      out.Note("   " + FullPath(files[0]) + " -> " + FullPath(files[1]) + ", " + std::to_string(bytes.size()) +
               " bytes");
  }
  return out.Finish();
}

// Reads a source the way the simulated compiler and assembler do: every file that #include "x"
// or #include <x> reaches, and the "sim:" directive comments.
//
// An include is searched in the folder of the file that contains it, then in the source's
// folder, then in the include folders in order; an absolute name is used as it is. Each file is
// read once, depth first, in the order the includes appear. A directive is a comment
// "// sim: KIND TAG text" (the assembler also takes ";" as the comment mark) with KIND one of
// remark, warning, error, fatal (a message at the directive's line), link-warning, link-error
// (carried by the object to the linker), "// sim: sleep MILLISECONDS" (the tool waits there, with
// what it printed so far sent), or "// sim: stall MILLISECONDS" (it waits holding its output, as a
// tool whose output goes to a pipe does until it exits).
// Scanning ends at a fatal directive or at an include that is not found or cannot be read.
#pragma once
#include <string>
#include <vector>

#include "ObjectFile.h"
#include "Records.h"

struct ScanEvent {
  enum Kind { FileOpened, Message, Sleep } kind = Message;
  std::string file;          // FileOpened: the file reached; otherwise the file the line is in
  int line = 0, column = 0;  // 1-based
  Severity severity = Severity::Error;
  std::string tag, text;
  unsigned milliseconds = 0;
  bool flush = true;         // Sleep: send what was printed before waiting
};

struct ScanResult {
  bool sourceFound = false;               // the source exists and could be read
  std::string source;                     // the source's full path
  std::vector<ScanEvent> events;          // in reading order
  std::vector<std::string> includes;      // the files reached, full paths, in order
  std::vector<LinkDirective> link;        // link directives of the source and its headers
};

// assembler: also ";" starts a comment.
ScanResult ScanSource(const std::string& source, const std::vector<std::string>& includeDirs, bool assembler);

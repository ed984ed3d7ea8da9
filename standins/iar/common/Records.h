// What a simulated tool prints: the plain banner, then with "--IDE2" one tagged record per file
// opened and per message, a summary record and " $$TOOL_EXIT"; without it plain text lines.
#pragma once
#include <string>
#include <vector>

enum class Severity { Remark, Warning, Error, Fatal };

// How a tool family writes messages: the message types and the position token.
enum class ToolFamily {
  Compiler,   // remark 3, warning 10, error 11, fatal 12; "$$MSG_POS"
  Linker,     // as the compiler; messages usually without a position
  Assembler,  // remark 3, warning 10, error and fatal 14; "$$COM_POS"
};

// The diagnostic options: suppressed tags and tags moved to another severity. Fatal errors stay.
class CDiagnosticControl {
 public:
  void Suppress(const std::string& tagList);                   // comma-separated tags
  void Reclassify(const std::string& tagList, Severity to);
  bool warningsAreErrors = false;
  bool warningsOff = false;                                    // the assembler's "-w-"
  // False when the message is not shown; otherwise severity is the one to show.
  bool Apply(const std::string& tag, Severity& severity) const;

 private:
  std::vector<std::string> suppressed_;
  std::vector<std::pair<std::string, Severity>> moved_;
};

class CToolOutput {
 public:
  CToolOutput(ToolFamily family, bool tagged) : family_(family), tagged_(tagged) {}

  // Prints the banner: the title line and a fixed text, always more than 330 characters.
  void Banner(const std::string& title);
  // A plain line after the banner (only printed without "--IDE2").
  void Note(const std::string& line);
  // A file the tool opened (a record with "$$FILEPATH" and no "$$TYPE").
  void FileRecord(const std::string& fullPath);
  // A message; line 0 means no position (and file is then optional). Counted after the control.
  void Message(Severity severity, const std::string& file, int line, int column, const std::string& tag,
               const std::string& text);
  // The summary and the end marker; returns the exit code: 2 with errors, else 0.
  int Finish();

  CDiagnosticControl control;
  int errors = 0;
  int warnings = 0;

 private:
  int TypeOf(Severity s) const;
  ToolFamily family_;
  bool tagged_;
};

// text quoted for a record value: a backslash before '"' and '\', a line break as backslash-n.
std::string EscapeRecordText(const std::string& text);

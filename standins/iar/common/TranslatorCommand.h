// The run of the simulated compiler and assembler: the command line is read (response files
// included), the options both tools share and the tool's own are gathered into a TranslateRequest,
// and the translation runs.
#pragma once
#include <string>

#include "CommandLine.h"
#include "Records.h"
#include "Translator.h"

// The values of options, read for the option last returned by the cursor.
class COptionValues {
 public:
  COptionValues(CArgCursor& cursor, TranslateRequest& request, const char* missingTag)
      : cursor_(cursor), request_(request), missingTag_(missingTag) {}

  // The value of option arg (see CArgCursor::Value). False when there is none, with the problem
  // "option "<arg>" requires a value" under the tool's tag added to the request.
  bool Need(const std::string& arg, std::string& into);

 private:
  CArgCursor& cursor_;
  TranslateRequest& request_;
  const char* missingTag_;
};

struct TranslatorTool {
  const char* name;                  // "iccarm" or "iasmarm": the log's and the object's name
  const char* title;                 // the banner's title line
  ToolFamily family;
  const char* missingValueTag;       // the tag of "option ... requires a value"
  const char* const* valueOptions;   // null-ended: options with a value that changes nothing here
  // The tool's own options, asked first: true when arg is one of them (its value read through values).
  bool (*ownOption)(const std::string& arg, COptionValues& values, TranslateRequest& request);
};

// Shared options: "--IDE2", "-o", "-I" (with or without a space), "-D", "--diag_suppress",
// "--diag_error", "--diag_warning", "--diag_remark", the tool's value options, and the source (the
// first argument that is not an option; more are ignored). Any other option is accepted as a switch.
// Returns the exit code.
int RunTranslator(const TranslatorTool& tool);

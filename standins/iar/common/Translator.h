// The shared run of the simulated compiler and assembler, once their options are read: banner,
// file records and directive messages of the source, listings, the object file, the summary.
#pragma once
#include <string>
#include <vector>

#include "Records.h"

struct ListingRequest {
  std::string target;     // as given: a folder (the listing is named after the source) or a file
  std::string extension;  // used with a folder: ".lst" or ".s"
  bool assembly = false;  // an assembler listing (".s" of the compiler)
};

// A problem found while reading the options, reported as an error without a position.
struct CommandProblem {
  std::string tag, text;
};

struct TranslateRequest {
  const char* tool = "";        // "iccarm" or "iasmarm", written into the object
  std::string title;            // the banner's title line
  ToolFamily family = ToolFamily::Compiler;
  bool tagged = false;          // "--IDE2" given
  std::string source;           // as given; relative to the current folder
  std::string object;           // "-o": a file, or a folder that gets <source name>.o; "" for .\<name>.o
  std::vector<std::string> includeDirs;
  std::vector<ListingRequest> listings;
  std::vector<std::string> options;  // every argument after the program name, for the object text
  std::vector<CommandProblem> problems;
  CDiagnosticControl control;
};

// Runs the translation and returns the exit code (0, or 2 after errors). With errors no object
// is written and a stale one at the object path is removed, so that the next build compiles again.
int Translate(const TranslateRequest& request);

// "-o" and the listing option's names resolved against the source: a folder gets stem + extension.
std::string OutputPath(const std::string& given, const std::string& source, const std::string& extension);

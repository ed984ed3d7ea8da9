// The two parsers of the tools' tagged output: ParseToolOutput for the compiler, linker and
// librarian, ParseAssemblerOutput for the assembler. They turn records into build-output lines,
// count errors and warnings and, for a compile, record the headers the compiler opened. Plain
// standard C++: everything outside the text goes through ToolOutputEnv.
#pragma once
#include <string>
#include <string_view>

#include "project/DependencyTable.h"

// What the parsers need from their surroundings.
class ToolOutputEnv {
 public:
  virtual ~ToolOutputEnv() = default;
  // One line to the build output.
  virtual void Write(const std::string& line, int flag) = 0;
  // Tested before each error or warning line: true stops the parse there.
  virtual bool StopRequested() = 0;
  // The system's full path; "" on failure.
  virtual std::string FullPath(const std::string& path) = 0;
  // A full path relative to the project directory when it lies under it, else unchanged.
  virtual std::string ProjectRelativePath(const std::string& path) = 0;
  // An assembler source made absolute: a relative path joined to the project directory.
  virtual std::string AbsoluteSourcePath(const std::string& path) = 0;
  // Replaces the recorded headers of source (its dependency entry) by headers.
  virtual void ReplaceHeaders(const std::string& source, HeaderSet headers) = 0;
};

// Outputs shorter than this are not the expected toolchain (kLineBadToolOutput).
const size_t kMinToolOutput = 329;
// Compiler and linker output: the banner skipped before the first chunk.
const size_t kToolBannerLength = 330;

// Mode 1: linker or librarian ("Link Warning", "Link ERROR"; no header recording). Any other mode:
// compiler output; at the end the source's headers are replaced by the file records seen, unless
// the parse stopped or the output was too short. Returns the error count; warnings are added to
// *warnings.
int ParseToolOutput(std::string_view output, int mode, int& warnings, const std::string& source,
                    ToolOutputEnv& env);

// Sets both counters to zero, then counts type 10 as warnings and everything but types 2 and -1
// as errors. Lines are the source's absolute path and "$$COM_POS" (when present), then the text.
void ParseAssemblerOutput(std::string_view output, int& warnings, int& errors,
                          const std::string& source, ToolOutputEnv& env);

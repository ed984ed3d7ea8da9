// The tool-output parsers wired to the host: lines go to HostWriteOutput, the stop flag is
// StopRequested, paths are resolved against the project directory and headers are recorded in the
// process-wide DependencyTable.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/ToolOutput.h"

// The text a host left in a tool buffer: up to the first zero byte, never past size, so a host
// that filled the buffer without a terminator cannot make the parsers read beyond it.
std::string_view BufferText(const char* buffer, size_t size);

class CHostToolOutputEnv : public ToolOutputEnv {
 public:
  void Write(const std::string& line, int flag) override;
  bool StopRequested() override;
  std::string FullPath(const std::string& path) override;
  std::string ProjectRelativePath(const std::string& path) override;
  std::string AbsoluteSourcePath(const std::string& path) override;
  void ReplaceHeaders(const std::string& source, HeaderSet headers) override;
};

// ParseToolOutput and ParseAssemblerOutput over a tool buffer of the given size.
int ParseToolBuffer(const char* buffer, size_t size, int mode, int& warnings, const std::string& source);
void ParseAssemblerBuffer(const char* buffer, size_t size, int& warnings, int& errors,
                          const std::string& source);

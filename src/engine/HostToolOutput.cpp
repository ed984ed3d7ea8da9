#include "engine/HostToolOutput.h"

#include <cstring>

#include "engine/BuildOutput.h"
#include "engine/StopFlag.h"
#include "toolchain/Paths.h"

std::string_view BufferText(const char* buffer, size_t size) {
  if (!buffer || size == 0) return std::string_view();
  const void* end = std::memchr(buffer, 0, size);
  return std::string_view(buffer, end ? static_cast<const char*>(end) - buffer : size);
}

void CHostToolOutputEnv::Write(const std::string& line, int flag) { WriteOutput(line, flag); }

bool CHostToolOutputEnv::StopRequested() { return ::StopRequested; }

std::string CHostToolOutputEnv::FullPath(const std::string& path) { return ::FullPath(path); }

std::string CHostToolOutputEnv::ProjectRelativePath(const std::string& path) {
  return ::ProjectRelativePath(path);
}

std::string CHostToolOutputEnv::AbsoluteSourcePath(const std::string& path) {
  if (IsAbsolutePath(path)) return path;
  return ::FullPath(ProjectDirectory() + path);
}

void CHostToolOutputEnv::ReplaceHeaders(const std::string& source, HeaderSet headers) {
  Dependencies().Replace(DependencyKey(source.c_str()), std::move(headers));
}

int ParseToolBuffer(const char* buffer, size_t size, int mode, int& warnings, const std::string& source) {
  CHostToolOutputEnv env;
  return ParseToolOutput(BufferText(buffer, size), mode, warnings, source, env);
}

void ParseAssemblerBuffer(const char* buffer, size_t size, int& warnings, int& errors,
                          const std::string& source) {
  CHostToolOutputEnv env;
  ParseAssemblerOutput(BufferText(buffer, size), warnings, errors, source, env);
}

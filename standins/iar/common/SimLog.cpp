#include "SimLog.h"

#include <windows.h>

#include <string>

void AppendSimLog(const char* toolName) {
  char path[MAX_PATH * 2];
  DWORD n = GetEnvironmentVariableA("OSTREVIN_SIM_LOG", path, sizeof path);
  if (n == 0 || n >= sizeof path) return;
  std::string line = toolName;
  line += ' ';
  line += GetCommandLineA();
  line += '\n';
  // Appending writes land at the end even when several tools log at once.
  HANDLE f = CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (f == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(f, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
  CloseHandle(f);
}

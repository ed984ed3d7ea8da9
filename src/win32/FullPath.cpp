/*
 * Converts a path in a fixed buffer; when that is too small the call returns the size needed,
 * which the length test rejects too.
 */
#include "win32/FullPath.h"

#include <windows.h>

std::string FullPathName(const char* path) {
  if (!path || !*path) return std::string();
  char buffer[MAX_PATH + 1];
  DWORD n = GetFullPathNameA(path, sizeof buffer, buffer, nullptr);
  if (n == 0 || n > 259) return std::string();
  return std::string(buffer, n);
}

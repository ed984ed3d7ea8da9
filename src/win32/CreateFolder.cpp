#include "win32/CreateFolder.h"

#include <windows.h>

bool CreateFolder(const std::string& path) {
  if (path.empty()) return false;
  if (CreateDirectoryA(path.c_str(), nullptr)) return true;
  return GetLastError() == ERROR_ALREADY_EXISTS;
}

/*
 * Creates or removes a single folder level, refusing an empty path before the system is asked.
 */
#include "win32/CreateFolder.h"

#include <windows.h>

bool CreateFolder(const std::string& path, bool* created) {
  // Cleared first, so it stays false after a failure and for a path that already exists.
  if (created) *created = false;
  if (path.empty()) return false;
  if (CreateDirectoryA(path.c_str(), nullptr)) {
    if (created) *created = true;
    return true;
  }
  return GetLastError() == ERROR_ALREADY_EXISTS;
}

// RemoveDirectory refuses a folder that holds anything.
bool RemoveEmptyFolder(const std::string& path) { return !path.empty() && RemoveDirectoryA(path.c_str()) != FALSE; }

/*
 * Tests a path in two ways: by really opening the file, or by reading its attributes alone.
 */
#include "win32/FileSystem.h"

#include <windows.h>

bool FileOpens(const std::string& path, bool readAccess) {
  if (path.empty()) return false;
  DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return false;
  // Only reading is shared, so a request for read access fails while another handle has the file
  // open for writing.
  HANDLE file = CreateFileA(path.c_str(), readAccess ? GENERIC_READ : 0, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

bool PathExists(const std::string& path) {
  if (path.empty()) return false;
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

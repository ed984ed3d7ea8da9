/*
 * Reads the last-write time from the file's attributes, without opening it, and joins the two
 * 32-bit halves into one number that can be compared directly.
 */
#include "win32/FileTime.h"

#include <windows.h>

bool LastWriteTime(const char* path, uint64_t* time) {
  if (!path || !*path) return false;
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(path, GetFileExInfoStandard, &data)) return false;
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return false;
  *time = (static_cast<uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
  return true;
}

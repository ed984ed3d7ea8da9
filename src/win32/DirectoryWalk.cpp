/*
 * Turns the system's separate find-first and find-next calls into one uniform Next loop. Opening
 * the search already yields an entry, so the constructor stores it and the first Next hands it
 * out; later calls fetch from the search handle.
 */
#include "win32/DirectoryWalk.h"

#include <windows.h>

static void Fill(DirectoryEntry* entry, const char* name, DWORD attributes) {
  entry->name = name;
  entry->directory = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  entry->reparsePoint = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

CDirectoryListing::CDirectoryListing(const std::string& pattern) {
  WIN32_FIND_DATAA data;
  HANDLE h = FindFirstFileA(pattern.c_str(), &data);
  // handle_ stays null here, so Next ends at once and the destructor has nothing to close.
  if (h == INVALID_HANDLE_VALUE) return;
  handle_ = h;
  pending_ = true;
  firstName_ = data.cFileName;
  firstAttributes_ = data.dwFileAttributes;
}

CDirectoryListing::~CDirectoryListing() {
  if (handle_) FindClose(static_cast<HANDLE>(handle_));
}

bool CDirectoryListing::Next(DirectoryEntry* entry) {
  if (!handle_) return false;
  if (pending_) {
    pending_ = false;
    Fill(entry, firstName_.c_str(), firstAttributes_);
    return true;
  }
  WIN32_FIND_DATAA data;
  if (!FindNextFileA(static_cast<HANDLE>(handle_), &data)) return false;
  Fill(entry, data.cFileName, data.dwFileAttributes);
  return true;
}

bool RemoveFile(const std::string& path) { return DeleteFileA(path.c_str()) != 0; }

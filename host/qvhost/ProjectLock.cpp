/*
 * Uses an unshared open of a lock file as a mutex between processes: whoever has the handle has
 * the lock, and closing it gives the lock up. Take polls until the open succeeds, the wait runs
 * out or another kind of error appears.
 */
#include "ProjectLock.h"

#include <windows.h>

#include <cstdio>

ProjectLock::Result ProjectLock::Take(const std::string& projectPath, unsigned waitMilliseconds, std::string* error) {
  // A lock this object already holds must go first, or the unshared open below would collide with
  // its own handle.
  Release();
  std::string path = projectPath + ".lock";
  const DWORD kStep = 100;
  // A try comes before each wait: 0 milliseconds means one try, and 250 means tries at 0, 100, 200
  // and 300 before kBusy.
  for (DWORD waited = 0;; waited += kStep) {
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
      handle_ = h;
      return kTaken;
    }
    DWORD code = GetLastError();
    // Held by another run, or being deleted as that run lets it go.
    bool held = code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION ||
                (code == ERROR_ACCESS_DENIED && GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES);
    if (!held) {
      char text[64];
      snprintf(text, sizeof text, " failed (error %lu): ", static_cast<unsigned long>(code));
      *error = std::string("creating the lock file") + text + path;
      return kFailed;
    }
    if (waited >= waitMilliseconds) return kBusy;
    Sleep(kStep);
  }
}

void ProjectLock::Release() {
  if (handle_) CloseHandle(static_cast<HANDLE>(handle_));
  handle_ = nullptr;
}

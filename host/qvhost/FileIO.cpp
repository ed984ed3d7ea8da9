#include "FileIO.h"

#include <windows.h>

#include <cstdio>

#include "win32/AnsiChars.h"
#include "ConsoleGuards.h"

static std::string SystemError(const char* step, const std::string& path) {
  char text[64];
  snprintf(text, sizeof text, " failed (error %lu): ", static_cast<unsigned long>(GetLastError()));
  return std::string(step) + text + path;
}

bool ReadWholeFile(const std::string& path, std::string* data, std::string* error) {
  // Sharing deletion lets another run put a new file in place meanwhile; this read keeps the old one.
  HANDLE f = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (f == INVALID_HANDLE_VALUE) {
    *error = SystemError("opening", path);
    return false;
  }
  data->clear();
  char buffer[65536];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(f, buffer, sizeof buffer, &got, nullptr)) {
      *error = SystemError("reading", path);
      CloseHandle(f);
      return false;
    }
    if (got == 0) break;
    data->append(buffer, got);
  }
  CloseHandle(f);
  return true;
}

static std::string TemporaryFor(const std::string& path) { return path + ".saving"; }

bool ReplaceFileAtomically(const std::string& path, const std::string& data, std::string* error) {
  CommitGuard commit;  // a Ctrl+C now waits until path is replaced or left alone
  std::string temporary = TemporaryFor(path);
  HANDLE f = CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (f == INVALID_HANDLE_VALUE) {
    *error = SystemError("creating", temporary);
    return false;
  }
  size_t done = 0;
  bool ok = true;
  while (ok && done < data.size()) {
    DWORD chunk = static_cast<DWORD>(data.size() - done > (1u << 20) ? (1u << 20) : data.size() - done);
    DWORD wrote = 0;
    ok = WriteFile(f, data.data() + done, chunk, &wrote, nullptr) && wrote == chunk;
    done += wrote;
  }
  if (!ok) *error = SystemError("writing", temporary);
  if (ok && !FlushFileBuffers(f)) {
    *error = SystemError("flushing", temporary);
    ok = false;
  }
  CloseHandle(f);
  if (ok && !MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    *error = SystemError("replacing", path);
    ok = false;
  }
  if (ok) commit.Completed(path);
  if (!ok) DeleteFileA(temporary.c_str());
  return ok;
}

void RemoveLeftoverTemporary(const std::string& path) {
  std::string temporary = TemporaryFor(path);
  if (FileExists(temporary)) DeleteFileA(temporary.c_str());
}

bool IsReadOnlyFile(const std::string& path) {
  DWORD a = GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY) && (a & FILE_ATTRIBUTE_READONLY);
}

bool FileExists(const std::string& path) {
  DWORD a = GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirectoryExists(const std::string& path) {
  DWORD a = GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

std::string AbsolutePath(const std::string& path) {
  char buffer[MAX_PATH * 4];
  DWORD n = GetFullPathNameA(path.c_str(), sizeof buffer, buffer, nullptr);
  if (n == 0 || n >= sizeof buffer) return "";
  std::string out(buffer, n);
  ReplaceAnsiChar(&out, '/', '\\');
  return out;
}

std::string FolderOf(const std::string& path) {
  size_t slash = FindLastAnsiOf(path, "\\/");
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

#include "support/TempDir.h"

#include <windows.h>

#include <cstdio>

#include "win32/AnsiChars.h"

TempDir::TempDir() {
  char base[MAX_PATH];
  GetTempPathA(sizeof base, base);
  static unsigned counter = 0;
  // CreateDirectoryA fails on an existing name, so each retry takes the next counter value.
  for (;;) {
    char name[MAX_PATH];
    snprintf(name, sizeof name, "%sostrevin-%lu-%u-%lu\\", base, GetCurrentProcessId(), counter++, GetTickCount());
    if (CreateDirectoryA(name, nullptr)) {
      path_ = name;
      return;
    }
  }
}

TempDir::~TempDir() { RemoveTree(path_); }

std::string TempDir::Write(const std::string& name, const std::string& text) const {
  std::string full = path_ + name;
  // Stepping by whole characters keeps a double-byte second byte equal to "\" from counting as a
  // separator. For "a\b\c.txt" this creates a, then a\b.
  for (size_t i = path_.size(); i < full.size(); i = NextAnsiChar(full, i))
    if (full[i] == '\\' || full[i] == '/') CreateDirectoryA(full.substr(0, i).c_str(), nullptr);
  FILE* f = fopen(full.c_str(), "wb");
  if (f) {
    fwrite(text.data(), 1, text.size(), f);
    fclose(f);
  }
  return full;
}

bool FolderExists(const std::string& path) {
  DWORD a = GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

std::string ReadFileText(const std::string& path) {
  std::string text;
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) return text;
  char buffer[65536];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
  fclose(f);
  return text;
}

void RemoveTree(const std::string& path) {
  std::string dir = path;
  if (!dir.empty() && !EndsWithAnsiChar(dir, '\\')) dir += '\\';
  WIN32_FIND_DATAA data;
  HANDLE h = FindFirstFileA((dir + "*").c_str(), &data);
  if (h != INVALID_HANDLE_VALUE) {
    do {
      std::string name = data.cFileName;
      if (name == "." || name == "..") continue;
      std::string full = dir + name;
      // A linked folder is removed as a link; its target is not entered.
      if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !(data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
        RemoveTree(full);
      else if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        RemoveDirectoryA(full.c_str());
      else {
        // DeleteFileA refuses read-only files, so the attribute is cleared first.
        SetFileAttributesA(full.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(full.c_str());
      }
    } while (FindNextFileA(h, &data));
    FindClose(h);
  }
  RemoveDirectoryA(dir.c_str());
}

bool SetLastWriteFromNow(const std::string& path, int secondsFromNow) {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  ULARGE_INTEGER t;
  t.LowPart = now.dwLowDateTime;
  t.HighPart = now.dwHighDateTime;
  t.QuadPart += static_cast<long long>(secondsFromNow) * 10000000LL;
  FILETIME when = {t.LowPart, t.HighPart};
  HANDLE f = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return false;
  bool set = SetFileTime(f, nullptr, nullptr, &when) != FALSE;
  CloseHandle(f);
  return set;
}

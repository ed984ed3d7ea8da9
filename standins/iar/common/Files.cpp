/*
 * Reads and writes whole files and takes paths apart by text alone, apart from the few helpers
 * that ask the system. The path functions rest on NextChar, which walks from the front by whole
 * characters, because a byte seen from the back could be the second half of a double-byte
 * character. FindLastOf and EndsWithSeparator build on it, and the folder, name, stem and join
 * functions build on those.
 */
#include "Files.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

static bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Paths are stepped by characters of the ANSI code page: the second byte of a double-byte character
// may be "\" and is never a separator.
static size_t NextChar(const std::string& path, size_t i) {
  // A lead byte at the very end has no partner and counts as one character, so the step does not
  // pass the end of the string.
  return IsDBCSLeadByte(static_cast<BYTE>(path[i])) && i + 1 < path.size() ? i + 2 : i + 1;
}

static bool EndsWithSeparator(const std::string& path) {
  size_t last = std::string::npos;
  for (size_t i = 0; i < path.size(); i = NextChar(path, i)) last = i;
  return last != std::string::npos && last + 1 == path.size() && IsSeparator(path[last]);
}

// The offset of the last character of path that is one of chars; npos when none is.
static size_t FindLastOf(const std::string& path, const char* chars) {
  size_t found = std::string::npos;
  for (size_t i = 0; i < path.size(); i = NextChar(path, i))
    if (path[i] && std::strchr(chars, path[i])) found = i;
  return found;
}

bool ReadWholeFile(const std::string& path, std::string& data) {
  data.clear();
  // Binary mode keeps line breaks and every other byte unchanged.
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) return false;
  char chunk[65536];
  size_t n;
  while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) data.append(chunk, n);
  // fread returns 0 both at the end of the file and on an error; ferror tells the two apart.
  bool ok = !ferror(f);
  fclose(f);
  return ok;
}

static void CreateFoldersFor(const std::string& path) {
  // Skip the drive ("C:\") or the server and share of a UNC path before creating folders.
  size_t start = 0;
  if (path.size() > 2 && path[1] == ':') start = 3;
  else if (path.size() > 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
    start = path.find_first_of("\\/", 2);
    if (start != std::string::npos) start = path.find_first_of("\\/", start + 1);
    if (start == std::string::npos) return;
  }
  bool afterSeparator = start > 0 && IsSeparator(path[start - 1]);
  for (size_t i = start; i < path.size(); i = NextChar(path, i)) {
    // Creates each parent in turn: for "C:\a\b\c.txt" these are "C:\a" and "C:\a\b", while the
    // last part is left for the file. The result is ignored because the folder often exists
    // already; a real failure shows when the file is opened. The flag skips doubled separators.
    if (IsSeparator(path[i]) && i > 0 && !afterSeparator) CreateDirectoryA(path.substr(0, i).c_str(), nullptr);
    afterSeparator = IsSeparator(path[i]);
  }
}

bool WriteWholeFile(const std::string& path, const std::string& data) {
  CreateFoldersFor(path);
  FILE* f = fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = fwrite(data.data(), 1, data.size(), f) == data.size();
  // Buffered data may reach the disk only at the close, so a failing close is a failed write.
  if (fclose(f) != 0) ok = false;
  return ok;
}

void RemoveFile(const std::string& path) { DeleteFileA(path.c_str()); }

bool FileExists(const std::string& path) {
  DWORD a = GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool FolderExists(const std::string& path) {
  DWORD a = GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

std::string FullPath(const std::string& path) {
  char buffer[MAX_PATH * 4];
  DWORD n = GetFullPathNameA(path.c_str(), sizeof buffer, buffer, nullptr);
  // A result at least as large as the buffer is the size needed, not a finished path.
  if (n == 0 || n >= sizeof buffer) return path;
  return std::string(buffer, n);
}

// The position just after the last separator.
static size_t NameStart(const std::string& path) {
  // The colon counts as well, so "C:a.txt" splits into "C:" and "a.txt".
  size_t p = FindLastOf(path, "\\/:");
  return p == std::string::npos ? 0 : p + 1;
}

// Trailing separators are removed except where they make a root: "C:\a\b.c" gives "C:\a", but
// "C:\b.c" keeps "C:\" and "\b.c" keeps "\".
std::string FolderOf(const std::string& path) {
  size_t start = NameStart(path);
  std::string folder = path.substr(0, start);
  while (folder.size() > 1 && EndsWithSeparator(folder) && folder[folder.size() - 2] != ':') folder.pop_back();
  return folder;
}

std::string NameOf(const std::string& path) { return path.substr(NameStart(path)); }

std::string StemOf(const std::string& path) {
  std::string name = NameOf(path);
  size_t dot = FindLastOf(name, ".");
  // The last dot ends the stem, so "a.b.c" gives "a.b". A leading dot starts no extension, and
  // ".cfg" stays whole.
  return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// A drive prefix or a leading separator is enough, so "C:x" and "\x" count as absolute too.
bool IsAbsolute(const std::string& path) {
  return (path.size() > 1 && path[1] == ':') || (!path.empty() && IsSeparator(path[0]));
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty() || IsAbsolute(name)) return name;
  std::string joined = folder;
  while (EndsWithSeparator(joined)) joined.pop_back();
  return joined + "\\" + name;
}

bool NamesFolder(const std::string& path) {
  // The separator is tested first, so a folder that does not exist yet can be named by ending it
  // in one.
  return !path.empty() && (EndsWithSeparator(path) || FolderExists(path));
}

// Changes case and nothing else; two spellings of one file match only if both were made full paths
// first.
std::string PathKey(const std::string& fullPath) {
  std::string key = fullPath;
  if (!key.empty()) CharUpperBuffA(&key[0], static_cast<DWORD>(key.size()));
  return key;
}

/*
 * Keeps preference sections in memory and converts them to an escaped text file and back. Load
 * parses the file line by line through UnescapeStoreText, and Save builds the complete text
 * through EscapeStoreText before it touches the disk. Set and Remove raise modified_, and a
 * successful Load or Save lowers it. Callers hold pointers obtained from Section across all of
 * these calls, so the section maps must stay where they are.
 */
#include "Store.h"

#include <windows.h>

#include <algorithm>

namespace {

// The parameter is unsigned because bytes from 0x80 up would be negative as plain char and would
// wrongly count as below 0x20.
bool NeedsEscape(unsigned char c) { return c < 0x20 || c == '\\' || c == '=' || c == '[' || c == ']'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Sets missing when the file or its folder does not exist, so Load can tell a first run from a
// file it failed to read. The text is assigned only after a complete read.
bool ReadWholeFile(const std::string& path, std::string* text, bool* missing) {
  *missing = false;
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    DWORD error = GetLastError();
    *missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    return false;
  }
  std::string data;
  char buffer[4096];
  DWORD got = 0;
  bool ok = true;
  for (;;) {
    if (!ReadFile(file, buffer, sizeof buffer, &got, nullptr)) {
      ok = false;
      break;
    }
    if (got == 0) break;
    data.append(buffer, got);
  }
  CloseHandle(file);
  if (ok) *text = std::move(data);
  return ok;
}

bool WriteAll(HANDLE file, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    DWORD chunk = static_cast<DWORD>(std::min<size_t>(text.size() - done, 1 << 20));
    DWORD wrote = 0;
    // A successful call that wrote nothing counts as failure; otherwise the loop would never
    // advance.
    if (!WriteFile(file, text.data() + done, chunk, &wrote, nullptr) || wrote == 0) return false;
    done += wrote;
  }
  return true;
}

}  // namespace

std::string EscapeStoreText(const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    unsigned char c = static_cast<unsigned char>(ch);
    // For example "a=b" becomes "a\x3Db": 0x3D is split into its high digit 3 and low digit D.
    if (NeedsEscape(c)) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += ch;
    }
  }
  return out;
}

std::string UnescapeStoreText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // The bound needs all four characters of an escape to be present. A backslash that starts no
    // valid escape falls through and is copied as it stands.
    if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x') {
      int high = HexValue(text[i + 2]), low = HexValue(text[i + 3]);
      if (high >= 0 && low >= 0) {
        out += static_cast<char>(high * 16 + low);
        i += 3;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

bool CStore::Load() {
  std::string text;
  bool missing = false;
  if (!ReadWholeFile(path_, &text, &missing)) {
    if (!missing) return false;
    text.clear();
  }
  // The values are cleared but the map's nodes are kept: clearing sections_ itself would leave
  // callers with dangling section pointers.
  for (auto& section : sections_) section.second.clear();
  Values* current = nullptr;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Escaping turns brackets inside names and values into \x5B and \x5D, so a saved entry cannot
    // be mistaken for a header.
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      current = &sections_[UnescapeStoreText(line.substr(1, line.size() - 2))];
      continue;
    }
    // The first "=" is the divider, since one inside a name is stored as \x3D. When a name appears
    // twice in a section, the later line wins.
    size_t equals = line.find('=');
    if (!current || equals == std::string::npos) continue;  // not an entry of ours
    (*current)[UnescapeStoreText(line.substr(0, equals))] = UnescapeStoreText(line.substr(equals + 1));
  }
  modified_ = false;
  return true;
}

bool CStore::Save() {
  std::string text;
  for (const auto& section : sections_) {
    text += "[" + EscapeStoreText(section.first) + "]\r\n";
    for (const auto& value : section.second)
      text += EscapeStoreText(value.first) + "=" + EscapeStoreText(value.second) + "\r\n";
  }
  // A temporary name of this process's own, beside the store so the move stays on one volume.
  std::string temporary = path_ + "." + std::to_string(GetCurrentProcessId()) + ".tmp";
  HANDLE file = CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  // The data is flushed before the move, so the new name does not come to stand for contents still
  // waiting in the cache.
  bool ok = WriteAll(file, text) && FlushFileBuffers(file);
  // The file was opened without sharing and must be closed before it can be moved.
  CloseHandle(file);
  if (ok)
    ok = MoveFileExA(temporary.c_str(), path_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
  // On failure the old store stays in place and modified_ stays true, so a later save tries again.
  if (!ok) {
    DeleteFileA(temporary.c_str());
    return false;
  }
  modified_ = false;
  return true;
}

// Nodes of a std::map do not move when others are inserted, which keeps earlier pointers valid.
CStore::Values* CStore::Section(const std::string& path) { return &sections_[path]; }

void CStore::Set(Values* section, const std::string& name, const std::string& value) {
  (*section)[name] = value;
  modified_ = true;
}

bool CStore::Remove(Values* section, const std::string& name) {
  if (section->erase(name) == 0) return false;
  modified_ = true;
  return true;
}

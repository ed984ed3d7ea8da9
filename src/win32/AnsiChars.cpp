#include "win32/AnsiChars.h"

#include <windows.h>

#include <cstring>

#include "win32/AsciiFold.h"

namespace {

// Lead bytes of the ANSI code page, read once: the code page does not change while a process runs.
struct LeadByteTable {
  bool lead[256];
  LeadByteTable() {
    for (int c = 0; c < 256; ++c) lead[c] = c >= 0x80 && IsDBCSLeadByte(BYTE(c));
  }
};

const LeadByteTable& LeadBytes() {
  static const LeadByteTable table;
  return table;
}

char FoldCase(char c, char first, char last, int shift) {
  return c >= first && c <= last ? static_cast<char>(c + shift) : c;
}

// Changes the case of the single-byte letters from first to last by shift.
std::string Fold(std::string text, char first, char last, int shift) {
  for (size_t i = 0; i < text.size(); i = NextAnsiChar(text, i)) text[i] = FoldCase(text[i], first, last, shift);
  return text;
}

// True when the first a.size() bytes of b (it holds as many) are a's characters, single-byte ASCII
// letters compared without case. Where a has a lead byte b must have the same one, so a's steps are
// b's steps too; no copy of either is made.
bool SameCharsNoCase(const std::string& a, const std::string& b) {
  for (size_t i = 0; i < a.size();) {
    const size_t next = NextAnsiChar(a, i);
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    if (next == i + 2 && a[i + 1] != b[i + 1]) return false;
    i = next;
  }
  return true;
}

}  // namespace

bool IsAnsiLeadByte(char c) { return LeadBytes().lead[static_cast<unsigned char>(c)]; }

size_t NextAnsiChar(const std::string& text, size_t i) {
  return IsAnsiLeadByte(text[i]) && i + 1 < text.size() ? i + 2 : i + 1;
}

size_t FindAnsiChar(const std::string& text, char c, size_t from) {
  for (size_t i = from; i < text.size(); i = NextAnsiChar(text, i))
    if (text[i] == c) return i;
  return std::string::npos;
}

size_t FindAnsiText(const std::string& text, const std::string& piece, size_t from) {
  if (piece.empty()) return from <= text.size() ? from : std::string::npos;
  for (size_t i = from; i < text.size(); i = NextAnsiChar(text, i))
    if (text.compare(i, piece.size(), piece) == 0) return i;
  return std::string::npos;
}

size_t FindFirstAnsiOf(const std::string& text, const char* chars, size_t from) {
  for (size_t i = from; i < text.size(); i = NextAnsiChar(text, i))
    if (text[i] && std::strchr(chars, text[i])) return i;
  return std::string::npos;
}

size_t FindLastAnsiOf(const std::string& text, const char* chars) {
  size_t last = std::string::npos;
  for (size_t i = 0; i < text.size(); i = NextAnsiChar(text, i))
    if (text[i] && std::strchr(chars, text[i])) last = i;
  return last;
}

size_t AnsiPrefixLength(const char* text, size_t most) {
  size_t i = 0;
  while (text[i]) {
    size_t next = IsAnsiLeadByte(text[i]) && text[i + 1] ? i + 2 : i + 1;
    if (next > most) break;
    i = next;
  }
  return i;
}

bool EndsWithAnsiChar(const std::string& text, char c) {
  size_t i = 0, lastStart = std::string::npos;
  for (; i < text.size(); i = NextAnsiChar(text, i)) lastStart = i;
  return lastStart != std::string::npos && lastStart + 1 == text.size() && text[lastStart] == c;
}

void ReplaceAnsiChar(std::string* text, char from, char to) {
  for (size_t i = 0; i < text->size(); i = NextAnsiChar(*text, i))
    if ((*text)[i] == from) (*text)[i] = to;
}

std::string UpperAscii(std::string text) { return Fold(std::move(text), 'a', 'z', 'A' - 'a'); }
std::string LowerAscii(std::string text) { return Fold(std::move(text), 'A', 'Z', 'a' - 'A'); }

bool EqualsNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && SameCharsNoCase(a, b);
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  // Only the first prefix.size() bytes of text are read: a lead byte last among them counts alone,
  // as the prefix's own last lead byte does.
  return prefix.size() <= text.size() && SameCharsNoCase(prefix, text);
}

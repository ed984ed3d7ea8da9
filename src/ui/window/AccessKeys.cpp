#include "ui/window/AccessKeys.h"

#include <cstring>

#include "win32/AnsiChars.h"

namespace {

bool IsAsciiAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsMark(const std::string& s, size_t i) {
  return s[i] == '(' && i + 3 < s.size() && s[i + 1] == '&' && s[i + 3] == ')' && IsAsciiAlnum(s[i + 2]);
}

// Where "(&K)" goes: before the caption's closing run of blanks, colons and ellipses, and before
// a "%" part with the colon or blank in front of it.
size_t MarkPlace(const std::string& text) {
  size_t end = text.size();
  size_t percent = FindAnsiChar(text, '%');
  if (percent != std::string::npos) end = percent;
  static const char* const kClosing[] = {" ", ":", "...", "…", "："};
  for (bool more = true; more;) {
    more = false;
    for (const char* closing : kClosing) {
      size_t n = strlen(closing);
      if (end >= n && text.compare(end - n, n, closing) == 0) {
        end -= n;
        more = true;
        break;
      }
    }
  }
  // Only at a character boundary.
  size_t place = 0;
  while (place < end) {
    size_t next = NextAnsiChar(text, place);
    if (next > end) break;
    place = next;
  }
  return place;
}

}  // namespace

std::string WithoutAccessKey(const std::string& caption) {
  std::string r;
  for (size_t i = 0; i < caption.size();) {
    if (IsMark(caption, i)) {
      i += 4;
    } else if (caption[i] == '&') {
      bool literal = i + 1 < caption.size() && caption[i + 1] == '&';
      if (literal) r += "&&";
      i += literal ? 2 : 1;
    } else {
      size_t next = NextAnsiChar(caption, i);
      r.append(caption, i, next - i);
      i = next;
    }
  }
  return r;
}

std::string WithAccessKey(const std::string& caption, char key) {
  std::string text = WithoutAccessKey(caption);
  key = Upper(key);
  size_t first = std::string::npos, wordStart = std::string::npos;
  bool afterWord = false;
  for (size_t i = 0; i < text.size();) {
    size_t next = NextAnsiChar(text, i);
    char c = text[i];
    if (next - i == 1 && c == '%' && next < text.size()) {  // a format field: "%s", "%d"
      i = NextAnsiChar(text, next);
      afterWord = true;
      continue;
    }
    bool single = next - i == 1;
    if (single && Upper(c) == key && IsAsciiAlnum(c)) {
      if (first == std::string::npos) first = i;
      if (!afterWord && wordStart == std::string::npos) wordStart = i;
    }
    afterWord = single && IsAsciiAlnum(c);
    if (c == '&' && next < text.size() && text[next] == '&') next = NextAnsiChar(text, next);
    i = next;
  }
  size_t at = wordStart != std::string::npos ? wordStart : first;
  if (at != std::string::npos) return text.substr(0, at) + "&" + text.substr(at);
  size_t place = MarkPlace(text);
  return text.substr(0, place) + "(&" + std::string(1, key) + ")" + text.substr(place);
}

void MarkAccessKeys(const CDialog& dialog, const AccessKey* table, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    CWindow control = dialog.Item(table[i].control);
    if (control.hwnd) control.SetText(WithAccessKey(control.GetText(), table[i].key));
  }
}

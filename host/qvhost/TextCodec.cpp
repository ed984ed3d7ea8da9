/*
 * Converts text between the process's ANSI code page, UTF-16 and UTF-8 without keeping any state.
 * The way out decodes one ANSI character at a time to UTF-16 units, replaces each byte that fails
 * by a private-use code point, and joins surrogate pairs on the way to UTF-8. The way back decodes
 * UTF-8 strictly, turns those code points into their bytes again and skips what the code page
 * cannot hold, reporting that through its result.
 */
#include "TextCodec.h"

#include <windows.h>

#include <cstring>

namespace {

const unsigned kEscapeBase = 0xF700;  // U+F700..U+F7FF carry bytes that are not characters

// The UTF-16 units of one ANSI character starting at s[i]; sets *used to its byte count (1 or 2).
// Returns 0 units when the bytes are not a character of the code page.
int DecodeAnsiChar(const std::string& s, size_t i, wchar_t out[2], size_t* used) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) {
    out[0] = c;
    *used = 1;
    return 1;
  }
  // A lead byte at the very end of the text has no partner, so it is tried alone.
  size_t n = (IsDBCSLeadByte(c) && i + 1 < s.size()) ? 2 : 1;
  int units = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, s.data() + i, static_cast<int>(n), out, 2);
  if (units <= 0) return 0;
  // A character must come back as the same bytes, or it is not a character of this code page.
  char back[4];
  BOOL lossy = FALSE;
  int bytes = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, out, units, back, sizeof back, nullptr, &lossy);
  if (lossy || bytes != static_cast<int>(n) || memcmp(back, s.data() + i, n) != 0) return 0;
  *used = n;
  return units;
}

}  // namespace

void AppendUtf8(std::string& out, unsigned cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    // U+20AC comes out here as E2 82 AC.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

static void AppendUnits(std::wstring& out, const wchar_t* units, int n) { out.append(units, n); }

std::wstring AnsiToWide(const std::string& ansi) {
  std::wstring out;
  out.reserve(ansi.size());
  for (size_t i = 0; i < ansi.size();) {
    wchar_t units[2];
    size_t used = 1;
    int n = DecodeAnsiChar(ansi, i, units, &used);
    if (n == 0) {
      // Just one byte is escaped, 0x81 becoming U+F781 for example, and decoding resumes at the
      // next, so a valid character right behind a bad byte is not lost.
      units[0] = static_cast<wchar_t>(kEscapeBase + static_cast<unsigned char>(ansi[i]));
      n = 1;
      used = 1;
    }
    AppendUnits(out, units, n);
    i += used;
  }
  return out;
}

std::string AnsiToUtf8(const std::string& ansi) {
  std::wstring wide = AnsiToWide(ansi);
  std::string out;
  out.reserve(wide.size() + wide.size() / 2);
  for (size_t i = 0; i < wide.size(); ++i) {
    unsigned cp = wide[i];
    // D83D DE00 becomes 0x10000 + 0xF400 + 0x200 = U+1F600; an unpaired surrogate falls through
    // and is encoded on its own.
    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 && wide[i + 1] < 0xE000) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (wide[i + 1] - 0xDC00);
      ++i;
    }
    AppendUtf8(out, cp);
  }
  return out;
}

// One code point from utf8 at i; 0xFFFFFFFF when the sequence is malformed.
static unsigned DecodeUtf8(const std::string& s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i++]);
  if (c < 0x80) return c;
  // Counts the continuation bytes. C0, C1 and stray continuation bytes give -1; F5 and up land in
  // the E0 branch and are turned away by the next test.
  int extra = c >= 0xF0 && c < 0xF5 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 && c < 0xE0 ? 1 : -1;
  if (extra < 0 || c >= 0xF5) return 0xFFFFFFFF;
  unsigned cp = c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size()) return 0xFFFFFFFF;
    unsigned char t = static_cast<unsigned char>(s[i]);
    // i stays on the offending byte, so the next call starts with it.
    if ((t & 0xC0) != 0x80) return 0xFFFFFFFF;
    cp = (cp << 6) | (t & 0x3F);
    ++i;
  }
  static const unsigned kMin[4] = {0, 0x80, 0x800, 0x10000};
  // Refuses overlong forms, such as E0 80 AF for 0x2F, and surrogates.
  if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) return 0xFFFFFFFF;
  return cp;
}

bool Utf8ToAnsi(const std::string& utf8, std::string* ansi) {
  ansi->clear();
  ansi->reserve(utf8.size());
  bool ok = true;
  for (size_t i = 0; i < utf8.size();) {
    unsigned cp = DecodeUtf8(utf8, i);
    if (cp == 0xFFFFFFFF) { ok = false; continue; }
    if (cp < 0x80) { *ansi += static_cast<char>(cp); continue; }
    if (cp >= kEscapeBase && cp < kEscapeBase + 0x100) { *ansi += static_cast<char>(cp - kEscapeBase); continue; }
    wchar_t units[2];
    int n = 1;
    if (cp >= 0x10000) {
      units[0] = static_cast<wchar_t>(0xD800 + ((cp - 0x10000) >> 10));
      units[1] = static_cast<wchar_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
      n = 2;
    } else {
      units[0] = static_cast<wchar_t>(cp);
    }
    char bytes[8];
    BOOL lossy = FALSE;
    // Without WC_NO_BEST_FIT_CHARS a lookalike could replace the character and go unreported.
    int len = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, units, n, bytes, sizeof bytes, nullptr, &lossy);
    if (len <= 0 || lossy) { ok = false; continue; }
    ansi->append(bytes, len);
  }
  return ok;
}

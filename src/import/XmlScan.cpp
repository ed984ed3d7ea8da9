#include "import/XmlScan.h"

#include "import/XmlTags.h"

#include <climits>
#include <clocale>
#include <cstdlib>
#include <cstring>

#include "import/XmlReader.h"

namespace {

// Offset of the first byte c at or after from, or -1.
inline int32_t Find(const XmlToken& t, int32_t from, char c) {
  if (from >= t.length) return -1;
  const void* hit = std::memchr(t.text + from, c, size_t(t.length - from));
  return hit ? int32_t(static_cast<const char*>(hit) - t.text) : -1;
}

// Offset of the '>' of the first "?>" or "-->" (two-byte prefix a b) whose first byte is at or after
// from, or -1. The bytes before '>' are below 0x40, so they are never part of a multibyte character.
int32_t FindEnd(const XmlToken& t, int32_t from, char a, char b) {
  int32_t k = from;
  for (;;) {
    int32_t gt = Find(t, k, '>');
    if (gt < 0) return -1;
    if (b == 0) {
      if (gt - 1 >= from && t.text[gt - 1] == a) return gt;
    } else if (gt - 2 >= from && t.text[gt - 1] == b && t.text[gt - 2] == a) {
      return gt;
    }
    k = gt + 1;
  }
}

// Offset of the '>' of the first "]]>" at or after from, stepping by whole characters, or -1.
int32_t FindCdataEnd(const XmlToken& t, int32_t from) {
  if (t.singleByte) return FindEnd(t, from, ']', ']');
  int run = 0;
  int32_t k = from;
  while (k < t.length) {
    unsigned char c = static_cast<unsigned char>(t.text[k]);
    int step = t.charLength[c];
    if (step == 1) {
      if (c == '>' && run >= 2) return k;
      run = c == ']' ? run + 1 : 0;
    } else {
      run = 0;
    }
    k += step;
  }
  return -1;
}

std::string OffsetMessage(const char* format, const char* what, int32_t offset) {
  // format is "Incorrect %s at offset %d" or "%s at offset %d unterminated" and the like.
  std::string out;
  for (const char* f = format; *f; ++f) {
    if (f[0] == '%' && f[1] == 's') {
      out += what;
      ++f;
    } else if (f[0] == '%' && f[1] == 'd') {
      out += std::to_string(offset);
      ++f;
    } else {
      out += *f;
    }
  }
  return out;
}

int Error(XmlToken& t, XmlNode& n, int32_t start, const char* format, const char* what) {
  return ScanError(t, n, start, format, what);
}

int Incorrect(XmlToken& t, XmlNode& n, int32_t start, const char* what) {
  return Error(t, n, start, "Incorrect %s at offset %d", what);
}

int Unterminated(XmlToken& t, XmlNode& n, int32_t start, const char* what) {
  return Error(t, n, start, "%s at offset %d unterminated", what);
}

int Finish(XmlToken& t, XmlNode& n, int type, int32_t start, int32_t end) {
  n.type = type;
  n.start = start;
  n.length = end - start;
  t.next = end;
  return type;
}

int ScanProcessingInstruction(XmlToken& t, XmlNode& n, int32_t p) {
  int32_t gt = FindEnd(t, p + 2, '?', 0);
  if (gt < 0) return Unterminated(t, n, p, "Processing instruction");
  int32_t q = p + 2;
  while (q < gt && !HasClass(t.text[q], kChTagNameEnd)) ++q;
  n.nameStart = p + 2;
  n.nameLength = q - (p + 2);
  n.flags = 0;
  return Finish(t, n, NODE_PI, p, gt + 1);
}

// "<!" at p inside or outside a document type declaration: comment, CDATA, doctype or markup
// declaration. Inside a declaration (doctype >= 0) '[' and 'D' are refused and every problem is
// reported at the declaration's '<'. Sets *end past the node; returns 0 or an error node's type.
int ScanBang(XmlToken& t, XmlNode& n, int32_t p, int32_t doctype, int32_t* end);

int ScanDoctype(XmlToken& t, XmlNode& n, int32_t p, int32_t* end) {
  const char* s = t.text;
  int32_t k = p + 2;
  while (k < t.length) {
    unsigned char c = static_cast<unsigned char>(s[k]);
    int step = t.singleByte ? 1 : t.charLength[c];
    if (step == 1) {
      if (c == '>') {
        *end = k + 1;
        return 0;
      }
      if (c == '<' && k + 1 < t.length) {
        int32_t inner = 0;
        if (s[k + 1] == '!') {
          int r = ScanBang(t, n, k, p, &inner);
          if (r) return r;
          k = inner;
          continue;
        }
        if (s[k + 1] == '?') {
          int32_t gt = FindEnd(t, k + 2, '?', 0);
          if (gt < 0) return Unterminated(t, n, p, "Doctype");
          k = gt + 1;
          continue;
        }
      }
    }
    k += step;
  }
  return Unterminated(t, n, p, "Doctype");
}

int ScanBang(XmlToken& t, XmlNode& n, int32_t p, int32_t doctype, int32_t* end) {
  const char* s = t.text;
  bool inside = doctype >= 0;
  int32_t at = inside ? doctype : p;
  if (p + 2 >= t.length) return Unterminated(t, n, at, inside ? "Doctype" : "tag");
  char c = s[p + 2];
  if (c == '-') {
    if (p + 3 >= t.length) return Unterminated(t, n, at, inside ? "Doctype" : "tag");
    if (s[p + 3] != '-') return Incorrect(t, n, at, "comment tag");
    int32_t gt = FindEnd(t, p + 4, '-', '-');
    if (gt < 0) return Unterminated(t, n, at, inside ? "Doctype" : "Comment");
    n.type = NODE_COMMENT;
    *end = gt + 1;
    return 0;
  }
  if (c == 'E' || c == 'A' || c == 'N') {
    int32_t gt = Find(t, p + 3, '>');
    if (gt < 0) return Unterminated(t, n, at, "Doctype");
    n.type = NODE_DOCTYPE;
    *end = gt + 1;
    return 0;
  }
  if (inside) return Incorrect(t, n, at, "! tag");
  if (c == '[') {
    if (p + 3 >= t.length) return Unterminated(t, n, at, "tag");
    if (s[p + 3] != 'C') return Incorrect(t, n, at, "tag");
    int32_t from = p + 9 <= t.length && std::memcmp(s + p, "<![CDATA[", 9) == 0 ? p + 9 : p + 3;
    int32_t gt = FindCdataEnd(t, from);
    if (gt < 0) return Unterminated(t, n, at, "CDATA Section");
    n.type = NODE_CDATA;
    *end = gt + 1;
    return 0;
  }
  if (c == 'D') {
    int r = ScanDoctype(t, n, p, end);
    if (r) return r;
    n.type = NODE_DOCTYPE;
    return 0;
  }
  return Incorrect(t, n, at, "! tag");
}

}  // namespace

int ScanError(XmlToken& t, XmlNode& n, int32_t start, const char* format, const char* what) {
  n.type = NODE_ERROR;
  n.start = start;
  n.flags = 0;
  n.message = OffsetMessage(format, what, start);
  int32_t next = Find(t, start + 1, '<');
  if (next < 0) next = t.length;
  n.length = next - start;
  t.next = next;
  return n.type;
}

int ScanNode(XmlToken& t, XmlNode& n) {
  const char* s = t.text;
  int32_t len = t.length;
  int32_t p = t.next;
  n.flags = 0;
  n.nameStart = n.nameLength = 0;
  n.matchLength = -1;
  if (p >= len) return Finish(t, n, NODE_END, len, len);
  if (s[p] != '<') {
    int32_t q = p;
    while (q < len && HasClass(s[q], kChWhite)) ++q;
    if (q >= len || s[q] == '<') return Finish(t, n, NODE_WHITESPACE, p, q);
    int32_t lt = Find(t, q, '<');
    return Finish(t, n, NODE_TEXT, p, lt < 0 ? len : lt);
  }
  if (p + 1 >= len) return Unterminated(t, n, p, "tag");
  char c = s[p + 1];
  if (HasClass(c, kChNameStart)) return ScanStartTag(t, n, p);
  if (c == '/') return ScanEndTag(t, n, p);
  if (c == '?') return ScanProcessingInstruction(t, n, p);
  if (c == '!') {
    int32_t end = 0;
    int r = ScanBang(t, n, p, -1, &end);
    if (r) return r;
    return Finish(t, n, n.type, p, end);
  }
  return Incorrect(t, n, p, "tag name character");
}

void ReadTagName(const XmlToken& t, int32_t lt, int32_t* nameStart, int32_t* nameEnd) {
  const char* s = t.text;
  int32_t k = lt + 1;
  while (k < t.length && HasClass(s[k], kChWhite)) ++k;
  *nameStart = k;
  if (k < t.length && HasClass(s[k], kChNameStop)) {
    *nameEnd = k + 1;
    return;
  }
  if (t.singleByte) {
    while (k < t.length && !HasClass(s[k], kChNameStop)) ++k;
  } else {
    while (k < t.length) {
      unsigned char c = static_cast<unsigned char>(s[k]);
      int step = t.charLength[c];
      if (step == 1 && HasClass(s[k], kChNameStop)) break;
      k += step;
    }
    if (k > t.length) k = t.length;
  }
  *nameEnd = k;
}

namespace {
// Bytes per character by lead byte, probed with mblen.
bool ProbeCharLengths(unsigned char* table, int most) {
  if (most > 4) most = 4;
  static const unsigned char kTrails[] = {0x80, 0xA0, 0x90, 0x40, 0xA1};
  bool single = true;
  for (int c = 0x80; c < 256; ++c) {
    for (int n = 2; n <= most && table[c] == 1; ++n) {
      for (unsigned char trail : kTrails) {
        char probe[4] = {char(c), char(trail), char(trail), char(trail)};
        std::mblen(nullptr, 0);
        if (std::mblen(probe, size_t(n)) == n) {
          table[c] = static_cast<unsigned char>(n);
          single = false;
          break;
        }
      }
    }
  }
  std::mblen(nullptr, 0);
  return single;
}
}  // namespace

// Probing takes a few hundred mblen calls, which cost more than parsing a small document: the table
// of the locale last probed is kept (per thread, as the locale may be a thread's own) and used again
// while the locale's name and its longest character stay the same.
bool FillCharLengths(unsigned char* table) {
  std::memset(table, 1, 256);
  const int most = int(MB_CUR_MAX);
  if (most <= 1) return true;
  struct Probed {
    bool valid;
    bool single;
    int most;
    char locale[120];
    unsigned char lengths[256];
  };
  static thread_local Probed probed;
  const char* name = std::setlocale(LC_CTYPE, nullptr);
  const size_t nameLength = name ? std::strlen(name) : sizeof probed.locale;
  if (probed.valid && probed.most == most && nameLength < sizeof probed.locale &&
      std::memcmp(probed.locale, name, nameLength + 1) == 0) {
    std::memcpy(table, probed.lengths, 256);
    return probed.single;
  }
  const bool single = ProbeCharLengths(table, most);
  if (nameLength < sizeof probed.locale) {
    probed.valid = true;
    probed.single = single;
    probed.most = most;
    std::memcpy(probed.locale, name, nameLength + 1);
    std::memcpy(probed.lengths, table, 256);
  }
  return single;
}

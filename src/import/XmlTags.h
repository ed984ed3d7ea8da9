// The scanner's hot paths, inline so that the element builder runs them without a call: start tags,
// end tags and the skip over text to the next markup. Internal to the reader.
#pragma once
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "import/XmlReader.h"
#include "import/XmlScan.h"

// An error node from start to the next '<' after it, with format ("... %s ... %d ...") filled with
// what and start. Returns NODE_ERROR.
int ScanError(XmlToken& t, XmlNode& n, int32_t start, const char* format, const char* what);

// Offset of the first '<' at or after k, or len: sixteen bytes at a time where SSE2 is there, eight
// otherwise.
inline int32_t SkipToMarkup(const char* s, int32_t k, int32_t len) {
#if defined(__SSE2__)
  const __m128i lt = _mm_set1_epi8('<');
  while (k + 16 <= len) {
    unsigned mask = unsigned(_mm_movemask_epi8(
        _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + k)), lt)));
    if (mask) return k + __builtin_ctz(mask);
    k += 16;
  }
#endif
  while (k + 8 <= len) {
    uint64_t word;
    std::memcpy(&word, s + k, 8);
    uint64_t x = word ^ 0x3C3C3C3C3C3C3C3CULL;  // bytes equal to '<' become 0
    uint64_t zero = (x - 0x0101010101010101ULL) & ~x & 0x8080808080808080ULL;
    if (zero) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
      return k + (__builtin_ctzll(zero) >> 3);
#else
      break;
#endif
    }
    k += 8;
  }
  while (k < len && s[k] != '<') ++k;
  return k;
}

// Finds the '<' of each next markup in turn. Where SSE2 is there it keeps a mask of the '<' in 64
// bytes of the text, so that most steps take a bit from the mask instead of a scan whose length
// the processor cannot foresee.
class MarkupFinder {
 public:
  MarkupFinder(const char* s, int32_t len) : s_(s), len_(len) {}
  // Offset of the first '<' at or after k, or len.
  int32_t Next(int32_t k) {
#if defined(__SSE2__)
    const uint32_t off = uint32_t(k) - uint32_t(base_);
    if (off < 64) {
      const uint64_t rest = bits_ >> off;
      if (rest) return k + __builtin_ctzll(rest);
      k = base_ + 64;
    }
    while (k + 64 <= len_) {
      base_ = k;
      bits_ = Mask(s_ + k);
      if (bits_) return k + __builtin_ctzll(bits_);
      k += 64;
    }
    base_ = -64;  // no window: the next call looks again
#endif
    return SkipToMarkup(s_, k, len_);
  }

 private:
#if defined(__SSE2__)
  static uint64_t Mask(const char* p) {
    const __m128i lt = _mm_set1_epi8('<');
    const __m128i* v = reinterpret_cast<const __m128i*>(p);
    const uint64_t a = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(v), lt)));
    const uint64_t b = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(v + 1), lt)));
    const uint64_t c = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(v + 2), lt)));
    const uint64_t d = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(v + 3), lt)));
    return a | b << 16 | c << 32 | d << 48;
  }
  int32_t base_ = -64;  // offset of the 64 bytes of bits_
  uint64_t bits_ = 0;
#endif
  const char* s_;
  int32_t len_;
};

// Offset of the first name-stop byte (kChNameStop) at or after q, or len; *closes tells whether that
// byte is '>', taken from the same sixteen bytes where SSE2 is there, so that the caller need not
// wait for a load at the offset it has just found.
inline int32_t SkipName(const char* s, int32_t q, int32_t len, bool* closes) {
#if defined(__SSE2__)
  // Sixteen bytes at a time: whitespace, '!', '/', '<' '=' '>' '?' (0x3C..0x3F) and '\'.
  const __m128i space = _mm_set1_epi8(' '), tab = _mm_set1_epi8('\t'), lf = _mm_set1_epi8('\n');
  const __m128i cr = _mm_set1_epi8('\r'), high = _mm_set1_epi8(char(0xFC)), angle = _mm_set1_epi8(0x3C);
  const __m128i bang = _mm_set1_epi8('!'), slash = _mm_set1_epi8('/'), backslash = _mm_set1_epi8('\\');
  const __m128i gt = _mm_set1_epi8('>');
  while (q + 16 <= len) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + q));
    const __m128i white = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, space), _mm_cmpeq_epi8(x, tab)),
                                       _mm_or_si128(_mm_cmpeq_epi8(x, lf), _mm_cmpeq_epi8(x, cr)));
    const __m128i marks = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(_mm_and_si128(x, high), angle), _mm_cmpeq_epi8(x, bang)),
                                       _mm_or_si128(_mm_cmpeq_epi8(x, slash), _mm_cmpeq_epi8(x, backslash)));
    const unsigned mask = unsigned(_mm_movemask_epi8(_mm_or_si128(white, marks)));
    if (mask) {
      const unsigned at = unsigned(__builtin_ctz(mask));
      *closes = ((unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(x, gt))) >> at) & 1) != 0;
      return q + int32_t(at);
    }
    q += 16;
  }
#endif
  while (q < len && !HasClass(s[q], kChNameStop)) ++q;
  *closes = q < len && s[q] == '>';
  return q;
}

inline int32_t SkipName(const char* s, int32_t q, int32_t len) {
  bool closes;
  return SkipName(s, q, len, &closes);
}

// A start tag at p ('<' and a name-start character).
[[gnu::always_inline]] inline int ScanStartTag(XmlToken& t, XmlNode& n, int32_t p) {
  const char* s = t.text;
  int32_t len = t.length;
  int32_t q = p + 1;
  // The name as matched ends at the first name-stop byte, the scanner's name at the first of
  // whitespace, '/' and '>', which are name-stop bytes too. A '\' may be a trail byte of a
  // multibyte character: then the matched name is left to ReadTagName.
  q = SkipName(s, q, len);
  int32_t matchLength = q - (p + 1);
  if (q < len && s[q] == '\\' && !t.singleByte) matchLength = -1;
  while (q < len && !HasClass(s[q], kChTagNameEnd)) ++q;
  int32_t nameEnd = q;
  // Quotes open a value only after '=' (whitespace may stand between); '>' inside one does not end
  // the tag.
  bool afterEquals = false;
  for (;;) {
    int32_t run = q;
    while (q < len && !HasClass(s[q], kChTagSpecial)) ++q;
    if (q != run) afterEquals = false;
    if (q >= len) return ScanError(t, n, p, "%s at offset %d unterminated", "Element tag");
    char c = s[q];
    if (c == '>') break;
    if (c == '=') {
      afterEquals = true;
      ++q;
    } else if (HasClass(c, kChWhite)) {
      ++q;
    } else if (afterEquals) {
      const void* close = std::memchr(s + q + 1, c, size_t(len - q - 1));
      if (!close) return ScanError(t, n, p, "%s at offset %d unterminated", "Element tag");
      q = int32_t(static_cast<const char*>(close) - s) + 1;
      afterEquals = false;
    } else {
      afterEquals = false;
      ++q;
    }
  }
  if (q + 1 - p > CXmlReader::kMaxStartTag) return ScanError(t, n, p, "%s at offset %d too long", "Element tag");
  // "/>" makes an empty element when the '/' follows the name, whitespace or a quote; otherwise it
  // belongs to an unquoted value.
  n.flags = 0;
  int32_t slash = q - 1;
  if (slash > p && s[slash] == '/') {
    char before = s[slash - 1];
    if (slash == nameEnd || HasClass(before, kChWhite) || before == '"' || before == '\'') n.flags = kNodeEmpty;
  }
  n.type = NODE_ELEMENT;
  n.start = p;
  n.length = q + 1 - p;
  n.nameStart = p + 1;
  n.nameLength = nameEnd - (p + 1);
  n.matchLength = matchLength;
  t.next = q + 1;
  return NODE_ELEMENT;
}

// An end tag at p ("</"). Its name, after leading whitespace up to whitespace or '>', is also marked
// by the token's left and right.
inline int ScanEndTag(XmlToken& t, XmlNode& n, int32_t p) {
  const char* s = t.text;
  int32_t len = t.length;
  int32_t a = p + 2;
  while (a < len && HasClass(s[a], kChWhite)) ++a;
  int32_t b = a;
  while (b < len && !HasClass(s[b], kChEndNameStop)) ++b;
  int32_t gt = b;
  while (gt < len && s[gt] != '>') ++gt;
  if (gt >= len) return ScanError(t, n, p, "%s at offset %d unterminated", "Element end tag");
  if (gt + 1 - p > CXmlReader::kMaxEndTag) return ScanError(t, n, p, "%s at offset %d too long", "Element end tag");
  t.left = a;
  t.right = b - 1;
  n.type = NODE_END_TAG;
  n.start = p;
  n.length = gt + 1 - p;
  n.nameStart = a;
  n.nameLength = b - a;
  n.flags = 0;
  t.next = gt + 1;
  return NODE_END_TAG;
}

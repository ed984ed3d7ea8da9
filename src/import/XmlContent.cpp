// What the XML reader returns from the text: child text, tag names, attribute values, node stepping.
#include <climits>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "import/XmlReader.h"
#include "win32/AsciiFold.h"
#include "import/XmlScan.h"

namespace {

struct NamedReference {
  const char* text;
  size_t length;
  char value;
};
const NamedReference kNamedReferences[] = {
    {"&lt;", 4, '<'}, {"&amp;", 5, '&'}, {"&gt;", 4, '>'}, {"&apos;", 6, '\''}, {"&quot;", 6, '"'}};

// A character reference at s[0] ('&'): "&#" decimal digits or "&#x" hexadecimal digits, then ';' within
// the next 7 bytes. Appends its character in the current locale and returns the bytes used, or 0 when
// the reference stays as written (malformed, value 0 or a character the conversion rejects).
size_t AppendCharacterReference(std::string& out, const char* s, size_t n) {
  if (n < 4 || s[1] != '#') return 0;
  size_t semi = 0;
  for (size_t j = 1; j <= 7 && j < n; ++j) {
    if (s[j] == ';') {
      semi = j;
      break;
    }
  }
  if (!semi) return 0;
  bool hex = s[2] == 'x';
  size_t first = hex ? 3 : 2;
  if (first >= semi) return 0;
  unsigned long value = 0;
  for (size_t j = first; j < semi; ++j) {
    char c = s[j];
    unsigned digit;
    if (c >= '0' && c <= '9') digit = unsigned(c - '0');
    else if (hex && c >= 'a' && c <= 'f') digit = unsigned(c - 'a' + 10);
    else if (hex && c >= 'A' && c <= 'F') digit = unsigned(c - 'A' + 10);
    else return 0;
    value = value * (hex ? 16 : 10) + digit;
  }
  // A value the platform's wide character cannot hold would be truncated: keep it as written.
  if (value == 0 || value > (unsigned long)WCHAR_MAX) return 0;
  char bytes[MB_LEN_MAX];
  int made = std::wctomb(bytes, wchar_t(value));
  if (made <= 0) return 0;
  out.append(bytes, size_t(made));
  return semi + 1;
}

// Appends s[0..n) with the predefined entity and character references decoded.
void AppendDecoded(std::string& out, const char* s, size_t n) {
  size_t done = 0;
  while (done < n) {
    const void* hit = std::memchr(s + done, '&', n - done);
    if (!hit) break;
    size_t at = size_t(static_cast<const char*>(hit) - s);
    out.append(s + done, at - done);
    size_t rest = n - at;
    size_t used = 0;
    for (const NamedReference& r : kNamedReferences) {
      if (rest >= r.length && std::memcmp(s + at, r.text, r.length) == 0) {
        out += r.value;
        used = r.length;
        break;
      }
    }
    if (!used) used = AppendCharacterReference(out, s + at, rest);
    if (!used) {
      out += '&';
      used = 1;
    }
    done = at + used;
  }
  out.append(s + done, n - done);
}

// The first '<' or '&' in [from, to), or to. Reads sixteen bytes at a time where SSE2 is there and
// sixteen bytes are left before end, the end of the document.
inline const char* FindMarkupOrReference(const char* from, const char* to, const char* end) {
#if defined(__SSE2__)
  const __m128i lt = _mm_set1_epi8('<'), amp = _mm_set1_epi8('&');
  while (from < to && end - from >= 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    const unsigned mask = unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(x, lt), _mm_cmpeq_epi8(x, amp))));
    if (mask) {
      const char* hit = from + __builtin_ctz(mask);
      return hit < to ? hit : to;
    }
    from += 16;
  }
  if (from >= to) return to;
#else
  (void)end;
#endif
  while (from < to && *from != '<' && *from != '&') ++from;
  return from;
}

}  // namespace

std::string CXmlReader::ChildText() const {
  if (!childPos_) return std::string();
  const ElemRecord& r = Rec(childPos_);
  if (r.firstChild) return std::string();
  int32_t from = r.start + r.StartTagLength();
  int32_t to = r.start + r.length - r.EndTagLength();
  if (to <= from) return std::string();
  const char* s = doc_.c_str();
  std::string out;
  size_t n = size_t(to - from);
  // Mostly a short plain text: one pass finds whether it holds markup or a reference.
  const char* special = FindMarkupOrReference(s + from, s + to, s + doc_.size());
  if (special == s + to) return std::string(s + from, n);
  if (*special == '&' && !std::memchr(special, '<', size_t(s + to - special))) {
    AppendDecoded(out, s + from, n);
    return out;
  }
  XmlToken t = Token();
  t.length = to;
  t.next = from;
  XmlNode node;
  for (;;) {
    int type = ScanNode(t, node);
    if (type == NODE_END) break;
    if (type == NODE_TEXT) {
      AppendDecoded(out, s + node.start, size_t(node.length));
    } else if (type == NODE_CDATA) {
      int32_t a = node.start + 3;  // after "<!["
      int32_t end = node.start + node.length - 3;  // before "]]>"
      if (node.length >= 12 && std::memcmp(s + node.start, "<![CDATA[", 9) == 0) a = node.start + 9;
      if (end > a) out.append(s + a, size_t(end - a));
    }
  }
  return out;
}

std::string CXmlReader::ChildName() const {
  if (!childPos_) return std::string();
  XmlToken t = Token();
  int32_t a, b;
  ReadTagName(t, Rec(childPos_).start, &a, &b);
  return std::string(doc_.c_str() + a, size_t(b - a));
}

std::string CXmlReader::Attribute(const char* name) const {
  if (!name) return std::string();
  const char* s = doc_.c_str();
  int32_t k, end;
  if (nodeType_ == NODE_PI && nodeLength_ >= 4) {
    k = nodeOffset_ + 2;
    end = nodeOffset_ + nodeLength_ - 2;  // the '?' of "?>"
  } else if (pos_ && nodeType_ == NODE_ELEMENT) {
    const ElemRecord& r = Rec(pos_);
    k = r.start + 1;
    end = r.start + r.StartTagLength() - 1;  // the '>'
  } else {
    return std::string();
  }
  while (k < end && !HasClass(s[k], kChTagNameEnd)) ++k;
  size_t wantedLength = std::strlen(name);
  for (;;) {
    while (k < end && HasClass(s[k], kChWhite)) ++k;
    if (k >= end || (s[k] == '/' && k + 1 == end)) break;
    int32_t a = k;
    while (k < end && !HasClass(s[k], kChWhite) && s[k] != '=') ++k;
    int32_t b = k;
    while (k < end && HasClass(s[k], kChWhite)) ++k;
    int32_t v0 = k, v1 = k;
    if (k < end && s[k] == '=') {
      ++k;
      while (k < end && HasClass(s[k], kChWhite)) ++k;
      if (k < end && (s[k] == '"' || s[k] == '\'')) {
        char quote = s[k];
        v0 = ++k;
        while (k < end && s[k] != quote) ++k;
        v1 = k;
        if (k < end) ++k;
      } else {
        v0 = k;
        while (k < end && !HasClass(s[k], kChWhite)) ++k;
        v1 = k;
      }
    }
    bool same = size_t(b - a) == wantedLength;
    for (int32_t i = 0; same && i < b - a; ++i) {
      unsigned char x = static_cast<unsigned char>(s[a + i]), y = static_cast<unsigned char>(name[i]);
      if (docFlags_ & XR_DOC_NOCASE) {
        x = FoldAscii(x);
        y = FoldAscii(y);
      }
      same = x == y;
    }
    if (same) {
      std::string out;
      AppendDecoded(out, s + v0, size_t(v1 - v0));
      return out;
    }
  }
  return std::string();
}

int CXmlReader::NextNode(int mask) {
  if (!segments_ || nextFree_ < 1) return NODE_END;
  int32_t from;
  if (nodeType_ != NODE_ELEMENT && nodeLength_ > 0) from = nodeOffset_ + nodeLength_;
  else if (pos_) from = Rec(pos_).start + Rec(pos_).length;
  else if (parentPos_) from = Rec(parentPos_).start + Rec(parentPos_).StartTagLength();
  else from = 0;
  int32_t stop = int32_t(doc_.size());
  if (parentPos_) {
    const ElemRecord& p = Rec(parentPos_);
    stop = p.start + p.length - p.EndTagLength();
  }
  int32_t sibling = pos_ ? Rec(pos_).nextSibling : Rec(parentPos_).firstChild;
  XmlToken t = Token();
  t.length = stop;
  t.next = from;
  XmlNode node;
  while (t.next < stop) {
    int type = ScanNode(t, node);
    if (type == NODE_END) break;
    if (type == NODE_ELEMENT) {
      while (sibling && Rec(sibling).start < node.start) sibling = Rec(sibling).nextSibling;
      if (!sibling || Rec(sibling).start != node.start) continue;
      if (!mask || (mask & NODE_ELEMENT)) {
        pos_ = sibling;
        childPos_ = 0;
        nodeType_ = NODE_ELEMENT;
        nodeOffset_ = nodeLength_ = 0;
        return NODE_ELEMENT;
      }
      const ElemRecord& r = Rec(sibling);
      if (r.start + r.length > t.next) t.next = r.start + r.length;
      sibling = r.nextSibling;
      continue;
    }
    int reported = type == NODE_END_TAG ? NODE_LONE_END_TAG : type == NODE_ERROR ? NODE_ERROR_MASK : type;
    if (!mask || (mask & reported)) {
      nodeType_ = reported;
      nodeOffset_ = node.start;
      nodeLength_ = node.length;
      return reported;
    }
  }
  return NODE_END;
}

// The XML reader: parsing a document into the element index (the element builder).
#include "import/XmlReader.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "import/XmlOpenNames.h"
#include "import/XmlScan.h"
#include "import/XmlTags.h"

namespace {
const int32_t kMaxDocument = 0x7FFFFFF0;  // offsets are 32-bit signed

std::string Quoted(const char* text, int32_t start, int32_t end) { return std::string(text + start, size_t(end - start)); }

// Whether a[0..n) equals b[0..n), sixteen bytes at once where SSE2 is there and n is at most 16 (as
// tag names mostly are), else eight bytes at a time; a + 16 and b + 16 are readable whatever n is.
inline bool SameBytes(const char* a, const char* b, int32_t n) {
#if defined(__SSE2__)
  if (n <= 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
    const unsigned differ = unsigned(~_mm_movemask_epi8(_mm_cmpeq_epi8(x, y))) & 0xFFFFu;
    return (differ & ((1u << n) - 1)) == 0;
  }
#endif
  while (n >= 8) {
    uint64_t x, y;
    std::memcpy(&x, a, 8);
    std::memcpy(&y, b, 8);
    if (x != y) return false;
    a += 8;
    b += 8;
    n -= 8;
  }
  if (n == 0) return true;
  uint64_t x, y;
  std::memcpy(&x, a, 8);
  std::memcpy(&y, b, 8);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  return ((x ^ y) & (~uint64_t(0) >> (64 - 8 * n))) == 0;
#else
  return ((x ^ y) & (~uint64_t(0) << (64 - 8 * n))) == 0;
#endif
}
}  // namespace

CXmlReader::CXmlReader() {
  for (int c = 0; c < 256; ++c) charLength_[c] = 1;
  SetText(nullptr);
}

CXmlReader::~CXmlReader() { FreeIndex(); }

void CXmlReader::SetMessage(const std::string& message) {
  if (haveMessage_) return;
  message_ = message;
  haveMessage_ = true;
}

bool CXmlReader::SetText(const char* text) { return SetText(text, text ? std::strlen(text) : 0); }

bool CXmlReader::SetText(const char* text, size_t length) {
  result_.clear();
  lost_.clear();
  if (length > size_t(kMaxDocument)) {
    doc_.clear();
    Parse();
    result_ = "Document too large";
    return false;
  }
  if (text) doc_.assign(text, length);
  else doc_.clear();
  return Parse();
}

// Closes open[0..count) as unended: open[0] is a child of parent and each open[i + 1] the last child of
// open[i]. The children of each become its following siblings under parent, in order, which in a chain
// of last children is one splice per element. Parent fields of the moved children are put right after
// the scan (they are not read during it), so each element is touched a constant number of times.
void CXmlReader::CloseUnended(const OpenElement* open, int count, int32_t parent) {
  if (count <= 0) return;
  bool errorInside = false;
  for (int i = 0; i < count; ++i) {
    ElemRecord& r = Rec(open[i].index);
    r.flagsLevel |= XR_UNENDED;
    if (r.flagsLevel & XR_ERROR_INSIDE) errorInside = true;
    r.flagsLevel &= ~XR_ERROR_INSIDE;
    r.length = r.StartTagLength();
    r.tagLengths &= 0x3FFFFF;
  }
  int32_t last = open[count - 1].index;
  ElemRecord& innermost = Rec(last);
  if (innermost.firstChild) last = Rec(innermost.firstChild).prevSibling;
  for (int i = 0; i < count; ++i) {
    ElemRecord& r = Rec(open[i].index);
    int32_t first = r.firstChild;
    if (!first) continue;
    ElemRecord& f = Rec(first);
    f.flagsLevel &= ~XR_FIRST_CHILD;
    f.prevSibling = open[i].index;
    r.nextSibling = first;
    r.firstChild = 0;
  }
  ElemRecord& p = Rec(parent);
  Rec(p.firstChild).prevSibling = last;
  if (errorInside && parent != 0) p.flagsLevel |= XR_ERROR_INSIDE;
}

// An end tag that does not match the innermost open element: closes the innermost one further out
// whose name it matches, closing the elements opened inside it as unended; an end tag that matches
// none is reported and ignored. Returns whether elements were closed as unended.
bool CXmlReader::EndTag(const XmlToken& t, const XmlNode& n, OpenElement* stack, int& count,
                        std::unique_ptr<XmlOpenNames>& names) {
  bool moved = false;
  const char* wanted = t.text + n.nameStart;
  int32_t wantedLength = n.nameLength;
  int found = -1;
  if (count) {  // the innermost element does not match: look further out
    if (!names) {
      names.reset(new XmlOpenNames(t.text, docFlags_));
      for (int i = 0; i < count; ++i) names->Add(stack[i].start + 1, stack[i].nameLength);
    }
    if (names->AnyMatch(wanted, wantedLength)) {
      for (int i = count - 2; i >= 0 && found < 0; --i) {
        if (TagNameMatches(t.text + stack[i].start + 1, stack[i].nameLength, wanted, size_t(wantedLength), docFlags_))
          found = i;
      }
    }
  }
  if (found < 0) {
    Rec(0).flagsLevel |= XR_ILL_FORMED;
    if (count) Rec(stack[count - 1].index).flagsLevel |= XR_ERROR_INSIDE;
    SetMessage("No start tag for end tag '" + Quoted(t.text, n.nameStart, n.nameStart + n.nameLength) +
               "' at offset " + std::to_string(n.start));
    return false;
  }
  if (found < count - 1) {
    const ElemRecord& inner = Rec(stack[count - 1].index);
    int32_t a, b;
    ReadTagName(t, inner.start, &a, &b);
    SetMessage("End tag '" + Quoted(t.text, n.nameStart, n.nameStart + n.nameLength) + "' at offset " +
               std::to_string(n.start + 1) + " does not match start tag '" + Quoted(t.text, a, b) +
               "' at offset " + std::to_string(inner.start));
    Rec(0).flagsLevel |= XR_ILL_FORMED;
    CloseUnended(stack + found + 1, count - found - 1, stack[found].index);
    moved = true;
  }
  ElemRecord& r = Rec(stack[found].index);
  r.length = n.start + n.length - r.start;
  r.tagLengths = (r.tagLengths & 0x3FFFFF) | (uint32_t(n.length) << 22);
  if (names) {
    for (int i = found; i < count; ++i) names->Remove(stack[i].start + 1, stack[i].nameLength);
  }
  count = found;
  return moved;
}

bool CXmlReader::Parse() {
  ResetCursor();
  std::string report = result_;
  haveMessage_ = false;
  message_.clear();
  singleByte_ = FillCharLengths(charLength_);
  XmlToken t = Token();

  bool indexed = ReserveIndex(t.length / 64 + 8);
  nextFree_ = indexed ? 1 : 0;
  bool relinked = false;
  if (indexed) {
    std::memset(&Rec(0), 0, sizeof(ElemRecord));
    Rec(0).length = t.length;
  } else {
    SetMessage("Out of memory");
  }

  // Stack of open elements: 6 entries to begin with, then twice the count plus 6. Each entry keeps
  // its element's first and last child so far, so that a new child is linked without reading the
  // records of the parent and of the siblings before it.
  OpenElement* stack = nullptr;
  int count = 0, capacity = 0;
  int32_t topFirst = 0, topLast = 0;  // the same for the top-level elements (children of record 0)
  std::unique_ptr<XmlOpenNames> names;  // from the first end tag that does not close the innermost
  XmlOpenNames* openNames = nullptr;    // names, in a register
  XmlNode n;
  const char* const text = t.text;
  const int32_t length = t.length;
  int32_t p = 0;  // where scanning continues
  int32_t nextIndex = nextFree_;
  MarkupFinder markup(text, length);
  while (indexed && length > 0) {
    p = markup.Next(p);  // over text and whitespace: nothing to index
    const char after = p + 1 < length ? text[p + 1] : '\0';
    int32_t tagLength, matchLength;
    bool empty;
    if (HasClass(after, kChNameStart)) {
      // The common case first: a name and '>' at once. The name is matched as it is written: a
      // name-stop byte ends it, so it holds no '\' and its last byte is no '/'.
      bool closes;
      const int32_t q = SkipName(text, p + 1, length, &closes);
      if (closes && q + 1 - p <= CXmlReader::kMaxStartTag) {
        tagLength = q + 1 - p;
        matchLength = q - (p + 1);
        empty = false;
      } else {
        t.next = p;
        if (ScanStartTag(t, n, p) != NODE_ELEMENT) {
          p = t.next;
          Rec(0).flagsLevel |= XR_ILL_FORMED;
          if (count) Rec(stack[count - 1].index).flagsLevel |= XR_ERROR_INSIDE;
          SetMessage(n.message);
          continue;
        }
        tagLength = n.length;
        matchLength = n.matchLength;
        empty = (n.flags & kNodeEmpty) != 0;
      }
    } else if (after == '/') {
      // The common case first: "</" and the innermost open element's name as written, then '>'.
      if (count) {
        const OpenElement& top = stack[count - 1];
        const int32_t gt = p + 2 + top.nameLength;
        if (gt + 16 < length && text[gt] == '>' && gt + 1 - p <= CXmlReader::kMaxEndTag &&
            SameBytes(text + p + 2, text + top.start + 1, top.nameLength)) {
          ElemRecord& r = Rec(top.index);
          r.length = gt + 1 - top.start;
          r.tagLengths = uint32_t(top.tagLength) | (uint32_t(gt + 1 - p) << 22);
          if (openNames) openNames->Remove(top.start + 1, top.nameLength);
          --count;
          p = gt + 1;
          continue;
        }
      }
      t.next = p;
      int type = ScanEndTag(t, n, p);
      p = t.next;
      if (type == NODE_END_TAG) {
        const OpenElement* top = count ? &stack[count - 1] : nullptr;
        if (top && TagNameMatches(text + top->start + 1, top->nameLength, text + n.nameStart, size_t(n.nameLength),
                                  docFlags_)) {
          // The end tag closes the innermost element.
          ElemRecord& r = Rec(top->index);
          r.length = n.start + n.length - r.start;
          r.tagLengths = (r.tagLengths & 0x3FFFFF) | (uint32_t(n.length) << 22);
          if (names) names->Remove(top->start + 1, top->nameLength);
          --count;
        } else if (EndTag(t, n, stack, count, names)) {
          relinked = true;
        }
        openNames = names.get();
      } else {
        Rec(0).flagsLevel |= XR_ILL_FORMED;
        if (count) Rec(stack[count - 1].index).flagsLevel |= XR_ERROR_INSIDE;
        SetMessage(n.message);
      }
      continue;
    } else {
      t.next = p;
      int type = ScanNode(t, n);
      p = t.next;
      if (type == NODE_ELEMENT) {
        tagLength = n.length;
        matchLength = n.matchLength;
        empty = (n.flags & kNodeEmpty) != 0;
      } else if (type == NODE_END_TAG) {  // not reached: "</" is scanned above
        continue;
      } else if (type == NODE_ERROR) {
        Rec(0).flagsLevel |= XR_ILL_FORMED;
        if (count) Rec(stack[count - 1].index).flagsLevel |= XR_ERROR_INSIDE;
        SetMessage(n.message);
        continue;
      } else if (type == NODE_END) {
        if (count) {
          const ElemRecord& inner = Rec(stack[count - 1].index);
          int32_t a, b;
          ReadTagName(t, inner.start, &a, &b);
          SetMessage("Element '" + Quoted(text, a, b) + "' at offset " + std::to_string(inner.start) + " not ended");
          CloseUnended(stack, count, 0);
          relinked = true;
          Rec(0).flagsLevel |= XR_ILL_FORMED;
        }
        break;
      } else {
        continue;  // comments, processing instructions, CDATA, declarations: not indexed
      }
    }

    // A start tag of tagLength bytes at p: a new element, the last child of the innermost open one.
    // The next record, counted in a local (a member would be reloaded after every record store).
    if (nextIndex == allocated_) {
      nextFree_ = nextIndex;
      if (!GrowIndex()) nextIndex = 0;
    }
    const int32_t index = nextIndex ? nextIndex++ : 0;
    if (!index) {
      SetMessage("Out of memory");
      Rec(0).flagsLevel |= XR_ILL_FORMED;
      break;
    }
    ElemRecord& r = Rec(index);
    r.start = p;
    r.length = tagLength;
    r.tagLengths = uint32_t(tagLength);
    r.firstChild = 0;
    r.nextSibling = 0;
    const uint32_t level = count < 0xFFFF ? uint32_t(count) : 0xFFFFu;
    int32_t* first = &topFirst;
    int32_t* last = &topLast;
    if (count) {
      OpenElement& top = stack[count - 1];
      r.parent = top.index;
      if (!top.first) Rec(top.index).firstChild = index;
      first = &top.first;
      last = &top.last;
    } else {
      r.parent = 0;
      if (!topFirst) Rec(0).firstChild = index;
    }
    if (!*first) {
      *first = index;
      r.prevSibling = index;
      r.flagsLevel = level | XR_FIRST_CHILD;
    } else {
      Rec(*last).nextSibling = index;
      r.prevSibling = *last;
      Rec(*first).prevSibling = index;
      r.flagsLevel = level;
    }
    *last = index;
    const int32_t start = p;
    p += tagLength;
    if (empty) continue;
    if (matchLength < 0) {
      int32_t a, b;
      ReadTagName(t, start, &a, &b);
      matchLength = b - a;
    }
    // Most elements hold text and end right after it: when the next markup is the end tag of this
    // element, as written, it is closed here without being pushed.
    {
      const int32_t lt = markup.Next(p);
      const int32_t gt = lt + 2 + matchLength;
      if (gt + 16 < length && text[lt + 1] == '/' && text[gt] == '>' && gt + 1 - lt <= CXmlReader::kMaxEndTag &&
          SameBytes(text + lt + 2, text + start + 1, matchLength)) {
        r.length = gt + 1 - start;
        r.tagLengths = uint32_t(tagLength) | (uint32_t(gt + 1 - lt) << 22);
        p = gt + 1;
        continue;
      }
    }
    if (count == capacity) {
      int grown = capacity * 2 + 6;
      void* bigger = std::realloc(stack, size_t(grown) * sizeof(OpenElement));
      if (!bigger) {
        SetMessage("Out of memory");
        Rec(0).flagsLevel |= XR_ILL_FORMED;
        break;
      }
      stack = static_cast<OpenElement*>(bigger);
      capacity = grown;
    }
    OpenElement& open = stack[count];
    open.index = index;
    open.start = start;
    open.nameLength = matchLength;
    open.first = 0;
    open.last = 0;
    open.tagLength = tagLength;
    ++count;
    if (openNames) openNames->Add(start + 1, matchLength);
  }
  std::free(stack);
  if (indexed && nextIndex) nextFree_ = nextIndex;

  if (indexed) {
    ElemRecord& root = Rec(0);
    root.length = t.length;
    // Elements moved by unended closes still name the closed element; give them its parent (parents
    // come before children in the index, so one pass in index order settles every chain) and the level
    // that goes with it.
    if (relinked) {
      for (int32_t i = 1; i < nextFree_; ++i) {
        ElemRecord& r = Rec(i);
        if (r.parent && (Rec(r.parent).flagsLevel & XR_UNENDED)) r.parent = Rec(r.parent).parent;
        uint32_t level = 0;
        if (r.parent) {
          uint32_t up = Rec(r.parent).flagsLevel & XR_LEVEL_MASK;
          level = up < 0xFFFF ? up + 1 : 0xFFFF;
        }
        r.flagsLevel = (r.flagsLevel & ~XR_LEVEL_MASK) | level;
      }
    }
    if (t.length == 0) {
      haveMessage_ = false;
      SetMessage("Empty document");
    } else if (!root.firstChild) {
      haveMessage_ = false;
      SetMessage("No root element");
    } else if (Rec(root.firstChild).nextSibling) {
      haveMessage_ = false;
      SetMessage("Root element has sibling");
    }
  }
  ResetCursor();
  if (haveMessage_) result_ = report.empty() ? message_ : report + ", " + message_;
  else result_ = report;
  return WellFormed();
}


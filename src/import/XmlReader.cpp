// The element index and the cursor of the XML reader.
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
}  // namespace

CXmlReader::CXmlReader() {
  for (int c = 0; c < 256; ++c) charLength_[c] = 1;
  SetText(nullptr);
}

CXmlReader::~CXmlReader() { FreeIndex(); }

void CXmlReader::FreeIndex() {
  for (int32_t i = 0; i < segmentCount_; ++i) std::free(segments_[i]);
  std::free(segments_);
  segments_ = nullptr;
  segmentCount_ = 0;
  allocated_ = 0;
  nextFree_ = 0;
}

// Segments of kSegmentSize records; only the last one may be shorter.
bool CXmlReader::ReserveIndex(int32_t records) {
  FreeIndex();
  int32_t count = (records + kSegmentSize - 1) >> kSegmentBits;
  segments_ = static_cast<ElemRecord**>(std::calloc(size_t(count), sizeof(ElemRecord*)));
  if (!segments_) return false;
  for (int32_t i = 0; i < count; ++i) {
    int32_t size = i + 1 < count ? kSegmentSize : records - i * kSegmentSize;
    segments_[i] = static_cast<ElemRecord*>(std::malloc(size_t(size) * sizeof(ElemRecord)));
    if (!segments_[i]) return false;
    segmentCount_ = i + 1;
    allocated_ += size;
  }
  return true;
}

// Grows by half the records in use: the last segment up to full size, or one new segment.
bool CXmlReader::GrowIndex() {
  int32_t add = nextFree_ / 2;
  if (add < 8) add = 8;
  if (allocated_ > 0x7FFFFFFF - add) return false;
  int32_t last = segmentCount_ - 1;
  int32_t lastSize = last >= 0 ? allocated_ - last * kSegmentSize : kSegmentSize;
  if (lastSize < kSegmentSize) {
    int32_t size = lastSize + add < kSegmentSize ? lastSize + add : kSegmentSize;
    void* grown = std::realloc(segments_[last], size_t(size) * sizeof(ElemRecord));
    if (!grown) return false;
    segments_[last] = static_cast<ElemRecord*>(grown);
    allocated_ += size - lastSize;
    return true;
  }
  void* table = std::realloc(segments_, size_t(segmentCount_ + 1) * sizeof(ElemRecord*));
  if (!table) return false;
  segments_ = static_cast<ElemRecord**>(table);
  int32_t size = add < kSegmentSize ? add : kSegmentSize;
  segments_[segmentCount_] = static_cast<ElemRecord*>(std::malloc(size_t(size) * sizeof(ElemRecord)));
  if (!segments_[segmentCount_]) return false;
  ++segmentCount_;
  allocated_ += size;
  return true;
}

int32_t CXmlReader::NewRecord() {
  if (nextFree_ >= allocated_ && !GrowIndex()) return 0;
  return nextFree_++;
}

void CXmlReader::ResetCursor() {
  parentPos_ = pos_ = childPos_ = 0;
  nodeType_ = 0;
  nodeOffset_ = nodeLength_ = 0;
}

void CXmlReader::SetMessage(const std::string& message) {
  if (haveMessage_) return;
  message_ = message;
  haveMessage_ = true;
}

bool CXmlReader::SetText(const char* text) { return SetText(text, text ? std::strlen(text) : 0); }

bool CXmlReader::SetText(const char* text, size_t length) {
  result_.clear();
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

bool CXmlReader::WellFormed() const {
  if (!segments_ || nextFree_ < 1) return false;
  const ElemRecord& root = Rec(0);
  if (root.flagsLevel & XR_ILL_FORMED) return false;
  return root.firstChild != 0 && Rec(root.firstChild).nextSibling == 0;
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

  // Stack of open elements: 6 entries to begin with, then twice the count plus 6.
  OpenElement* stack = nullptr;
  int count = 0, capacity = 0;
  std::unique_ptr<XmlOpenNames> names;  // from the first end tag that does not close the innermost
  XmlNode n;
  while (indexed && t.length > 0) {
    int type;
    if (t.next < t.length && t.text[t.next] != '<') {
      // Text and whitespace: nothing to index, go to the next markup.
      t.next = SkipToMarkup(t.text, t.next + 1, t.length);
      continue;
    }
    if (t.next + 1 < t.length && HasClass(t.text[t.next + 1], kChNameStart)) type = ScanStartTag(t, n, t.next);
    else if (t.next + 1 < t.length && t.text[t.next + 1] == '/') type = ScanEndTag(t, n, t.next);
    else type = ScanNode(t, n);
    if (type == NODE_ELEMENT) {
      int32_t parent = count ? stack[count - 1].index : 0;
      int32_t index = NewRecord();
      if (!index) {
        SetMessage("Out of memory");
        Rec(0).flagsLevel |= XR_ILL_FORMED;
        break;
      }
      ElemRecord& r = Rec(index);
      r.start = n.start;
      r.length = n.length;
      r.tagLengths = uint32_t(n.length);
      uint32_t level = count < 0xFFFF ? uint32_t(count) : 0xFFFFu;
      r.parent = parent;
      r.firstChild = 0;
      r.nextSibling = 0;
      ElemRecord& p = Rec(parent);
      if (!p.firstChild) {
        p.firstChild = index;
        r.prevSibling = index;
        r.flagsLevel = level | XR_FIRST_CHILD;
      } else {
        ElemRecord& first = Rec(p.firstChild);
        int32_t previous = first.prevSibling;
        Rec(previous).nextSibling = index;
        r.prevSibling = previous;
        first.prevSibling = index;
        r.flagsLevel = level;
      }
      if (n.flags & kNodeEmpty) continue;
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
      int32_t matchLength = n.matchLength;
      if (matchLength < 0) {
        int32_t a, b;
        ReadTagName(t, n.start, &a, &b);
        matchLength = b - a;
      }
      stack[count].index = index;
      stack[count].nameLength = matchLength;
      ++count;
      if (names) names->Add(n.start + 1, matchLength);
    } else if (type == NODE_END_TAG) {
      const char* wanted = t.text + n.nameStart;
      int32_t wantedLength = n.nameLength;
      int found = -1;
      if (count) {
        const OpenElement& top = stack[count - 1];
        if (TagNameMatches(t.text + Rec(top.index).start + 1, top.nameLength, wanted, size_t(wantedLength),
                           docFlags_)) {
          found = count - 1;
        } else {
          if (!names) {
            names.reset(new XmlOpenNames(t.text, docFlags_));
            for (int i = 0; i < count; ++i) names->Add(Rec(stack[i].index).start + 1, stack[i].nameLength);
          }
          if (names->AnyMatch(wanted, wantedLength)) {
            for (int i = count - 2; i >= 0 && found < 0; --i) {
              if (TagNameMatches(t.text + Rec(stack[i].index).start + 1, stack[i].nameLength, wanted,
                                 size_t(wantedLength), docFlags_))
                found = i;
            }
          }
        }
      }
      if (found < 0) {
        Rec(0).flagsLevel |= XR_ILL_FORMED;
        if (count) Rec(stack[count - 1].index).flagsLevel |= XR_ERROR_INSIDE;
        SetMessage("No start tag for end tag '" + Quoted(t.text, n.nameStart, n.nameStart + n.nameLength) +
                   "' at offset " + std::to_string(n.start));
        continue;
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
        relinked = true;
      }
      ElemRecord& r = Rec(stack[found].index);
      r.length = n.start + n.length - r.start;
      r.tagLengths = (r.tagLengths & 0x3FFFFF) | (uint32_t(n.length) << 22);
      if (names) {
        for (int i = found; i < count; ++i) names->Remove(Rec(stack[i].index).start + 1, stack[i].nameLength);
      }
      count = found;
    } else if (type == NODE_ERROR) {
      Rec(0).flagsLevel |= XR_ILL_FORMED;
      if (count) Rec(stack[count - 1].index).flagsLevel |= XR_ERROR_INSIDE;
      SetMessage(n.message);
    } else if (type == NODE_END) {
      if (count) {
        const ElemRecord& inner = Rec(stack[count - 1].index);
        int32_t a, b;
        ReadTagName(t, inner.start, &a, &b);
        SetMessage("Element '" + Quoted(t.text, a, b) + "' at offset " + std::to_string(inner.start) +
                   " not ended");
        CloseUnended(stack, count, 0);
        relinked = true;
        Rec(0).flagsLevel |= XR_ILL_FORMED;
      }
      break;
    }
  }
  std::free(stack);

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

XmlToken CXmlReader::Token() const {
  XmlToken t;
  t.text = doc_.c_str();
  t.length = int32_t(doc_.size());
  t.flags = docFlags_;
  t.singleByte = singleByte_;
  t.charLength = charLength_;
  return t;
}

bool CXmlReader::Matches(int32_t element, const char* name, size_t nameLength) const {
  if (!name || !nameLength) return true;
  XmlToken t = Token();
  int32_t a, b;
  ReadTagName(t, Rec(element).start, &a, &b);
  return TagNameMatches(t.text + a, b - a, name, nameLength, docFlags_);
}

bool CXmlReader::NextElement(const char* name) {
  if (!segments_ || nextFree_ < 1) return false;
  size_t length = name ? std::strlen(name) : 0;
  int32_t candidate = pos_ ? Rec(pos_).nextSibling : Rec(parentPos_).firstChild;
  while (candidate && !Matches(candidate, name, length)) candidate = Rec(candidate).nextSibling;
  if (!candidate) return false;
  pos_ = candidate;
  childPos_ = 0;
  nodeType_ = NODE_ELEMENT;
  nodeOffset_ = nodeLength_ = 0;
  return true;
}

bool CXmlReader::NextChild(const char* name) {
  if (!pos_ && !NextElement(nullptr)) return false;
  size_t length = name ? std::strlen(name) : 0;
  int32_t candidate = childPos_ ? Rec(childPos_).nextSibling : Rec(pos_).firstChild;
  while (candidate && !Matches(candidate, name, length)) candidate = Rec(candidate).nextSibling;
  if (!candidate) return false;
  childPos_ = candidate;
  nodeType_ = NODE_ELEMENT;
  nodeOffset_ = nodeLength_ = 0;
  return true;
}

bool CXmlReader::EnterChild() {
  if (!childPos_) return false;
  parentPos_ = pos_;
  pos_ = childPos_;
  childPos_ = 0;
  nodeType_ = NODE_ELEMENT;
  nodeOffset_ = nodeLength_ = 0;
  return true;
}

bool CXmlReader::LeaveElement() {
  if (!parentPos_) return false;
  childPos_ = pos_;
  pos_ = parentPos_;
  parentPos_ = Rec(parentPos_).parent;
  nodeType_ = NODE_ELEMENT;
  nodeOffset_ = nodeLength_ = 0;
  return true;
}

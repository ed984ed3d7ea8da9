// The plug-in's reader for XML text (used by the .ewp import only). It loads a whole document, converts
// UTF-8 to the process's multibyte character set, indexes every element in one pass over the text in
// place, and lets the caller walk the elements with a three-level cursor: parent, current element and
// selected child. It never writes XML and never throws: operations return false or an empty string, and
// ResultText() explains the first problem found.
//
// Result texts: the open error (strerror), the load report "N bytes", then after ", " the first
// problem: "Empty document", "No root element", "Root element has sibling", "Element '%s' at offset
// %d not ended", "End tag '%s' at offset %d does not match start tag '%s' at offset %d", "No start
// tag for end tag '%s' at offset %d", "Incorrect %s at offset %d" (tag name character, ! tag, comment
// tag, tag) and "%s at offset %d unterminated" (Element tag, Element end tag, CDATA Section,
// Processing instruction, Comment, Doctype, tag). Beyond what the record can hold: "%s at offset %d
// too long" (a start tag over 4 MiB or an end tag over 1023 bytes), "Document too large" (2 GiB), and
// "Out of memory" when the index cannot grow.
//
// Plain standard C++ (no Windows headers), so it also builds natively for benchmarks and fuzzing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

struct XmlToken;
struct XmlNode;
class XmlOpenNames;

// Node types reported by the scanner and by NextNode.
enum XmlNodeType {
  NODE_END_TAG = 0,
  NODE_ELEMENT = 1,
  NODE_TEXT = 2,
  NODE_WHITESPACE = 4,
  NODE_CDATA = 8,
  NODE_PI = 16,          // processing instruction, also the XML declaration
  NODE_COMMENT = 32,
  NODE_DOCTYPE = 64,     // document type declaration or markup declaration
  NODE_LONE_END_TAG = 128,   // NextNode only: an end tag that does not close the parent
  NODE_ERROR_MASK = 0x8000,  // NextNode only: an error node
  NODE_ERROR = -1,
  NODE_END = -2          // end of the document (or of the parent's content for NextNode)
};

// Element record flags (high half of ElemRecord::flagsLevel).
enum : uint32_t {
  XR_FIRST_CHILD = 0x00080000,   // the element is its parent's first child
  XR_UNENDED = 0x00100000,       // no end tag was found
  XR_ERROR_INSIDE = 0x00200000,  // an error node or a stray end tag occurred while it was open
  XR_ILL_FORMED = 0x00800000,    // record 0 only: the document is not well formed
  XR_LEVEL_MASK = 0x0000FFFF
};

// Document flags.
enum : uint32_t { XR_DOC_NOCASE = 8 };  // tag names match regardless of ASCII letter case

// One element. Offsets are byte offsets into the document text.
struct ElemRecord {
  int32_t start;        // offset of the '<' of the start tag
  int32_t length;       // start to the end of the end tag; the start-tag length when empty or unended
  uint32_t tagLengths;  // start-tag length in the low 22 bits, end-tag length in the high 10 bits
  uint32_t flagsLevel;  // nesting level in the low 16 bits (top element 0), flags in the high half
  int32_t parent;       // element index; 0 = the virtual root
  int32_t firstChild;   // 0 = none
  int32_t nextSibling;  // 0 = last
  int32_t prevSibling;  // the first child's field names the last child of the same parent

  int32_t StartTagLength() const { return int32_t(tagLengths & 0x3FFFFF); }
  int32_t EndTagLength() const { return int32_t(tagLengths >> 22); }
};
static_assert(sizeof(ElemRecord) == 32, "ElemRecord is eight 32-bit words");

// A character of a UTF-8 document that the conversion to the multibyte character set replaced with
// "?": where that "?" stands in the document, and what the file held there.
struct XmlLostCharacter {
  enum : uint32_t { kMalformed = 0xFFFFFFFFu };  // bytes that are not UTF-8
  int32_t offset;  // of its "?" in the document
  uint32_t code;   // the code point (U+10000 and up included), or kMalformed
};

class CXmlReader {
 public:
  enum : int { kSegmentBits = 16, kSegmentSize = 1 << kSegmentBits };
  static const int32_t kMaxStartTag = 0x3FFFFF;  // longest start tag the record can hold
  static const int32_t kMaxEndTag = 0x3FF;       // longest end tag the record can hold

  CXmlReader();  // empty, as SetText(nullptr)
  ~CXmlReader();
  CXmlReader(const CXmlReader&) = delete;
  CXmlReader& operator=(const CXmlReader&) = delete;

  // Replaces the document (null = empty), clears the result text and parses. Result: WellFormed().
  bool SetText(const char* text);
  bool SetText(const char* text, size_t length);  // a text that may hold zero bytes
  // Reads the whole file, converts it from UTF-8 unless another encoding is declared, parses.
  // False when the file cannot be opened (the document is then untouched) or is not well formed.
  bool LoadFile(const char* path);
  // The characters the last LoadFile replaced with "?", in document order; SetText empties the list.
  const std::vector<XmlLostCharacter>& LostCharacters() const { return lost_; }
  // Records exist, record 0 is not ill-formed and has exactly one top-level element.
  bool WellFormed() const;
  // The load report ("%d bytes") and the first parse problem, or the open error.
  const std::string& ResultText() const { return result_; }

  // Cursor. A name of null or "" matches any element. Failed moves leave every position unchanged.
  bool NextElement(const char* name = nullptr);  // next sibling (or first child of the parent)
  // Next (or first) child of the current element. Any child without a name, in line: a walk over
  // every element is mostly these steps.
  bool NextChild(const char* name = nullptr) {
    if ((name && *name) || !pos_) return NextNamedChild(name);
    const int32_t candidate = childPos_ ? Rec(childPos_).nextSibling : Rec(pos_).firstChild;
    if (!candidate) return false;
    childPos_ = candidate;
    nodeType_ = NODE_ELEMENT;
    nodeOffset_ = nodeLength_ = 0;
    return true;
  }
  // parent := current, current := child, child := none
  bool EnterChild() {
    if (!childPos_) return false;
    parentPos_ = pos_;
    pos_ = childPos_;
    childPos_ = 0;
    nodeType_ = NODE_ELEMENT;
    nodeOffset_ = nodeLength_ = 0;
    return true;
  }
  // child := current, current := parent, parent := its parent
  bool LeaveElement() {
    if (!parentPos_) return false;
    childPos_ = pos_;
    pos_ = parentPos_;
    parentPos_ = Rec(parentPos_).parent;
    nodeType_ = NODE_ELEMENT;
    nodeOffset_ = nodeLength_ = 0;
    return true;
  }
  std::string ChildText() const;  // text content of the selected child, references decoded
  std::string ChildName() const;  // tag name of the selected child; "" when none
  // Value of an attribute of the current element, or of the current processing instruction after
  // NextNode; "" when absent.
  std::string Attribute(const char* name) const;
  // Node-level stepping from the cursor; the first node whose type is in mask (0 = any) becomes
  // current. Returns its type (NODE_LONE_END_TAG, NODE_ERROR_MASK for those), or NODE_END.
  int NextNode(int mask = 0);

  // The three positions, to return to a place after a walk that may have stopped anywhere.
  struct Cursor {
    int32_t parent, current, child;
  };
  Cursor SaveCursor() const { return Cursor{parentPos_, pos_, childPos_}; }
  void RestoreCursor(const Cursor& c) {
    parentPos_ = c.parent;
    pos_ = c.current;
    childPos_ = c.child;
    nodeType_ = pos_ ? NODE_ELEMENT : 0;
    nodeOffset_ = nodeLength_ = 0;
  }

  void SetDocFlags(uint32_t flags) { docFlags_ = flags; }
  uint32_t DocFlags() const { return docFlags_; }

  // Index and cursor, for tests and tools.
  const std::string& Document() const { return doc_; }
  int32_t ElementCount() const { return nextFree_ > 0 ? nextFree_ - 1 : 0; }
  int32_t AllocatedRecords() const { return allocated_; }
  const ElemRecord& Record(int32_t i) const { return Rec(i); }
  int32_t ParentPos() const { return parentPos_; }
  int32_t CurrentPos() const { return pos_; }
  int32_t ChildPos() const { return childPos_; }
  int NodeType() const { return nodeType_; }
  int32_t NodeOffset() const { return nodeOffset_; }
  int32_t NodeLength() const { return nodeLength_; }

 private:
  ElemRecord& Rec(int32_t i) const { return segments_[i >> kSegmentBits][i & (kSegmentSize - 1)]; }
  bool NextNamedChild(const char* name);
  void ReadDocument(FILE* file, size_t length);  // the file's bytes into doc_, converted from UTF-8
  bool Parse();
  void FreeIndex();
  bool ReserveIndex(int32_t records);
  bool GrowIndex();
  struct OpenElement {
    int32_t index;       // its record
    int32_t start;       // offset of its '<'
    int32_t nameLength;  // bytes of its tag name as matched, after the '<'
    int32_t first;       // its first child's record so far, 0 = none
    int32_t last;        // its last child's record so far
    int32_t tagLength;   // bytes of its start tag
  };
  void CloseUnended(const OpenElement* open, int count, int32_t parent);
  bool EndTag(const XmlToken& t, const XmlNode& n, OpenElement* stack, int& count,
              std::unique_ptr<XmlOpenNames>& names);
  void ResetCursor();
  bool Matches(int32_t element, const char* name, size_t nameLength) const;
  void SetMessage(const std::string& message);
  XmlToken Token() const;

  std::string doc_;
  std::vector<XmlLostCharacter> lost_;
  std::string result_;
  std::string message_;   // first problem of the current parse
  bool haveMessage_ = false;
  int32_t parentPos_ = 0, pos_ = 0, childPos_ = 0;
  int nodeType_ = 0;
  int32_t nodeOffset_ = 0, nodeLength_ = 0;
  uint32_t docFlags_ = 0;
  ElemRecord** segments_ = nullptr;
  int32_t segmentCount_ = 0;
  int32_t nextFree_ = 0;
  int32_t allocated_ = 0;
  unsigned char charLength_[256];  // bytes per character by lead byte, in the current locale
  bool singleByte_ = true;         // every character is one byte
};

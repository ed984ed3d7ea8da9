// The cursor of the XML reader: moving between elements by name.
#include <cstring>

#include "import/XmlReader.h"
#include "import/XmlScan.h"

void CXmlReader::ResetCursor() {
  parentPos_ = pos_ = childPos_ = 0;
  nodeType_ = 0;
  nodeOffset_ = nodeLength_ = 0;
}

bool CXmlReader::WellFormed() const {
  if (!segments_ || nextFree_ < 1) return false;
  const ElemRecord& root = Rec(0);
  if (root.flagsLevel & XR_ILL_FORMED) return false;
  return root.firstChild != 0 && Rec(root.firstChild).nextSibling == 0;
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

// NextChild with a name, or before the first element is current.
bool CXmlReader::NextNamedChild(const char* name) {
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

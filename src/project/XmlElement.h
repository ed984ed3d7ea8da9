// The element type of the project tree shared with the host: a tag, an ordered attribute list and
// ordered children. The layout is part of the binary interface: host and plug-in read each other's
// elements through it, so fields, their order and the single virtual member never change.
#pragma once
#include <cstddef>
#include <cstdint>

// A counted text. The null text (all fields 0) differs from the empty text (size 1, length 0):
// the null text equals nothing, not even another null text.
struct XmlText {
  char* data;
  uint32_t size;    // bytes allocated: length + 1, or 0 for the null text
  uint32_t length;  // bytes before the terminator

  bool IsNull() const { return data == nullptr; }
  const char* CStr() const { return data ? data : ""; }  // "" for the null text
};

struct XmlAttribute {
  XmlText name;
  XmlText value;
  XmlAttribute* prev;  // previous attribute, or the list head
  XmlAttribute* next;  // next attribute, or the list head
};

// Texts of XmlText: assignment from a null pointer gives the null text, otherwise a copy.
void XmlTextInit(XmlText& t);
bool XmlTextAssign(XmlText& t, const char* s);  // false when the copy cannot be allocated
void XmlTextFree(XmlText& t);
bool XmlTextEquals(const XmlText& t, const char* s);  // false for a null text or a null s

class CXmlElement {
 public:
  explicit CXmlElement(const char* tag);
  virtual ~CXmlElement();  // deletes attributes, the whole subtree (without recursion) and the tag
  CXmlElement(const CXmlElement&) = delete;
  CXmlElement& operator=(const CXmlElement&) = delete;

  const char* Tag() const { return tag.CStr(); }
  bool HasTag(const char* t) const { return XmlTextEquals(tag, t); }

  CXmlElement* FirstChild(const char* t) const;        // first child whose tag equals t
  CXmlElement* NextSibling(const char* t) const;       // first later sibling whose tag equals t

  // The value of the named attribute: null when absent, "" when its value is the null text.
  const char* Attribute(const char* name) const;
  // As Attribute; *out receives the decimal reading ("12abc" -> 12, "abc" -> 0, missing -> 0).
  const char* AttributeInt(const char* name, int* out) const;
  const char* AttributeDouble(const char* name, double* out) const;
  // Replaces the value of an existing attribute (keeping its place) or appends a new one.
  void SetAttribute(const char* name, const char* value);
  void SetAttributeInt(const char* name, int value);

  void AppendChild(CXmlElement* child);
  // Detaches child from this element's children (the caller then owns it). Host side only.
  void RemoveChild(CXmlElement* child);
  // Deep copy, free-standing, without recursion; null when memory runs out.
  CXmlElement* Copy() const;
  // Tag, host value and attributes only: what HostUpdateElement reads. Commits use it so that
  // changing one attribute of a large group costs no copy of its subtree.
  CXmlElement* CopyAttributes() const;

  // Attribute walk: FirstAttribute(), then NextAttribute(a) until null.
  XmlAttribute* FirstAttribute() const { return NextAttribute(const_cast<XmlAttribute*>(&head)); }
  XmlAttribute* NextAttribute(XmlAttribute* a) const;
  // Same attribute names and values in the same order; tags and children are not compared.
  static bool AttributesEqual(const CXmlElement* a, const CXmlElement* b);
  // Removes every attribute. Host side only (answering HostUpdateElement).
  void ClearAttributes();
  // Replaces this element's attributes by copies of source's, in source's order. Host side only.
  void AssignAttributes(const CXmlElement* source);

  XmlText tag;
  uint32_t hostValue;
  CXmlElement* parent;
  CXmlElement* firstChild;
  CXmlElement* lastChild;
  CXmlElement* prevSibling;
  CXmlElement* nextSibling;
  XmlAttribute head;  // circular list head; name and value are null texts

 private:
  XmlAttribute* Find(const char* name) const;
};

static_assert(sizeof(XmlText) == 12, "XmlText layout");
static_assert(sizeof(XmlAttribute) == 32, "XmlAttribute layout");
static_assert(offsetof(XmlAttribute, prev) == 24 && offsetof(XmlAttribute, next) == 28, "XmlAttribute links");

#include "project/XmlElement.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

void XmlTextInit(XmlText& t) { t.data = nullptr; t.size = 0; t.length = 0; }

bool XmlTextAssign(XmlText& t, const char* s) {
  XmlTextFree(t);
  if (!s) return true;
  size_t n = strlen(s);
  char* p = static_cast<char*>(malloc(n + 1));
  if (!p) return false;
  memcpy(p, s, n + 1);
  t.data = p;
  t.size = static_cast<uint32_t>(n + 1);
  t.length = static_cast<uint32_t>(n);
  return true;
}

void XmlTextFree(XmlText& t) {
  free(t.data);
  XmlTextInit(t);
}

bool XmlTextEquals(const XmlText& t, const char* s) {
  return t.data && s && strcmp(t.data, s) == 0;
}

CXmlElement::CXmlElement(const char* t)
    : hostValue(0), parent(nullptr), firstChild(nullptr), lastChild(nullptr),
      prevSibling(nullptr), nextSibling(nullptr) {
  XmlTextInit(tag);
  XmlTextAssign(tag, t);
  XmlTextInit(head.name);
  XmlTextInit(head.value);
  head.prev = head.next = &head;
}

// The subtree goes without recursion: before an element is deleted, its children are spliced in
// front of its following siblings, so every element deleted here has no children left and a deep
// subtree costs no stack. Each element is spliced once.
CXmlElement::~CXmlElement() {
  ClearAttributes();
  CXmlElement* c = firstChild;
  firstChild = lastChild = nullptr;
  while (c) {
    CXmlElement* next = c->nextSibling;
    if (c->firstChild) {
      c->lastChild->nextSibling = next;
      next = c->firstChild;
      c->firstChild = c->lastChild = nullptr;
    }
    delete c;
    c = next;
  }
  XmlTextFree(tag);
}

CXmlElement* CXmlElement::FirstChild(const char* t) const {
  for (CXmlElement* c = firstChild; c; c = c->nextSibling)
    if (c->HasTag(t)) return c;
  return nullptr;
}

CXmlElement* CXmlElement::NextSibling(const char* t) const {
  for (CXmlElement* c = nextSibling; c; c = c->nextSibling)
    if (c->HasTag(t)) return c;
  return nullptr;
}

XmlAttribute* CXmlElement::Find(const char* name) const {
  if (!name) return nullptr;
  for (XmlAttribute* a = head.next; a != &head; a = a->next)
    if (XmlTextEquals(a->name, name)) return a;
  return nullptr;
}

const char* CXmlElement::Attribute(const char* name) const {
  XmlAttribute* a = Find(name);
  return a ? a->value.CStr() : nullptr;
}

// Leading blanks, an optional sign, digits; 0 when there are none.
static int ReadDecimal(const char* s) {
  while (*s == ' ' || *s == '\t') ++s;
  bool negative = false;
  if (*s == '-' || *s == '+') negative = (*s++ == '-');
  long long v = 0;
  while (*s >= '0' && *s <= '9') {
    v = v * 10 + (*s++ - '0');
    if (v > 0x80000000LL) v = 0x80000000LL;
  }
  if (negative) v = -v;
  if (v > 0x7fffffffLL) v = 0x7fffffffLL;
  return static_cast<int>(v);
}

const char* CXmlElement::AttributeInt(const char* name, int* out) const {
  const char* v = Attribute(name);
  if (out) *out = v ? ReadDecimal(v) : 0;
  return v;
}

const char* CXmlElement::AttributeDouble(const char* name, double* out) const {
  const char* v = Attribute(name);
  if (out) *out = v ? strtod(v, nullptr) : 0.0;
  return v;
}

void CXmlElement::SetAttribute(const char* name, const char* value) {
  if (XmlAttribute* a = Find(name)) {
    XmlTextAssign(a->value, value);
    return;
  }
  XmlAttribute* a = static_cast<XmlAttribute*>(malloc(sizeof(XmlAttribute)));
  if (!a) return;
  XmlTextInit(a->name);
  XmlTextInit(a->value);
  if (!XmlTextAssign(a->name, name) || !XmlTextAssign(a->value, value)) {
    XmlTextFree(a->name);
    XmlTextFree(a->value);
    free(a);
    return;
  }
  a->prev = head.prev;
  a->next = &head;
  head.prev->next = a;
  head.prev = a;
}

void CXmlElement::SetAttributeInt(const char* name, int value) {
  char text[16];
  snprintf(text, sizeof text, "%d", value);
  SetAttribute(name, text);
}

void CXmlElement::AppendChild(CXmlElement* child) {
  child->parent = this;
  child->prevSibling = lastChild;
  child->nextSibling = nullptr;
  if (lastChild) lastChild->nextSibling = child; else firstChild = child;
  lastChild = child;
}

void CXmlElement::RemoveChild(CXmlElement* child) {
  if (!child || child->parent != this) return;
  if (child->prevSibling) child->prevSibling->nextSibling = child->nextSibling; else firstChild = child->nextSibling;
  if (child->nextSibling) child->nextSibling->prevSibling = child->prevSibling; else lastChild = child->prevSibling;
  child->parent = child->prevSibling = child->nextSibling = nullptr;
}

// Depth first without recursion: the originals of the open copies stand on a stack of their own,
// and the copies lead back up through their parent links.
CXmlElement* CXmlElement::Copy() const {
  CXmlElement* copy = CopyAttributes();
  if (!copy) return nullptr;
  try {
    std::vector<const CXmlElement*> open;  // the originals of to and of its ancestors in the copy
    CXmlElement* to = copy;
    const CXmlElement* next = firstChild;  // the next child to copy under to
    for (;;) {
      if (!next) {
        if (open.empty()) return copy;
        next = open.back()->nextSibling;
        open.pop_back();
        to = to->parent;
        continue;
      }
      CXmlElement* made = next->CopyAttributes();
      if (!made) break;
      to->AppendChild(made);
      open.push_back(next);
      to = made;
      next = next->firstChild;
    }
  } catch (const std::bad_alloc&) {
  }
  delete copy;
  return nullptr;
}

CXmlElement* CXmlElement::CopyAttributes() const {
  CXmlElement* copy = new (std::nothrow) CXmlElement(tag.CStr());
  if (!copy) return nullptr;
  copy->hostValue = hostValue;
  for (XmlAttribute* a = head.next; a != &head; a = a->next)
    copy->SetAttribute(a->name.CStr(), a->value.CStr());
  return copy;
}

XmlAttribute* CXmlElement::NextAttribute(XmlAttribute* a) const {
  XmlAttribute* n = a->next;
  if (n == &head) return nullptr;
  if (n->value.size && n->value.length) return n;
  if (n->name.data && n->name.length) return n;
  return nullptr;
}

bool CXmlElement::AttributesEqual(const CXmlElement* a, const CXmlElement* b) {
  XmlAttribute* x = a->FirstAttribute();
  XmlAttribute* y = b->FirstAttribute();
  for (;;) {
    if (!x) return y == nullptr;
    if (!y) return false;
    if (strcmp(x->name.CStr(), y->name.CStr()) != 0 || strcmp(x->value.CStr(), y->value.CStr()) != 0)
      return false;
    x = a->NextAttribute(x);
    y = b->NextAttribute(y);
  }
}

void CXmlElement::ClearAttributes() {
  XmlAttribute* a = head.next;
  while (a != &head) {
    XmlAttribute* next = a->next;
    XmlTextFree(a->name);
    XmlTextFree(a->value);
    free(a);
    a = next;
  }
  head.prev = head.next = &head;
}

void CXmlElement::AssignAttributes(const CXmlElement* source) {
  if (source == this) return;
  ClearAttributes();
  for (XmlAttribute* a = source->head.next; a != &source->head; a = a->next)
    SetAttribute(a->name.CStr(), a->value.CStr());
}

#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(CXmlElement, tag) == 4, "tag at 4");
static_assert(offsetof(CXmlElement, hostValue) == 16, "hostValue at 16");
static_assert(offsetof(CXmlElement, parent) == 20, "parent at 20");
static_assert(offsetof(CXmlElement, firstChild) == 24, "firstChild at 24");
static_assert(offsetof(CXmlElement, lastChild) == 28, "lastChild at 28");
static_assert(offsetof(CXmlElement, prevSibling) == 32, "prevSibling at 32");
static_assert(offsetof(CXmlElement, nextSibling) == 36, "nextSibling at 36");
static_assert(offsetof(CXmlElement, head) == 40, "head at 40");
static_assert(sizeof(CXmlElement) == 72, "CXmlElement is 72 bytes");

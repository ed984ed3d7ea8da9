// Building small element trees in tests: AddNode(parent, tag, {{"Name", "Debug"}, ...}).
#pragma once
#include <initializer_list>
#include <string>
#include <utility>

#include "project/XmlElement.h"

using NodeAttributes = std::initializer_list<std::pair<const char*, const char*>>;

inline CXmlElement* AddNode(CXmlElement* parent, const char* tag, NodeAttributes attributes = {}) {
  CXmlElement* e = new CXmlElement(tag);
  for (const auto& a : attributes) e->SetAttribute(a.first, a.second);
  if (parent) parent->AppendChild(e);
  return e;
}

// An attribute's value, or absent when e has no such attribute.
inline std::string AttributeOr(const CXmlElement* e, const char* name, const char* absent) {
  const char* value = e->Attribute(name);
  return value ? value : absent;
}

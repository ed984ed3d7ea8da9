// Reading and writing a section element through its field table (used by the section files).
#pragma once
#include "project/Host.h"
#include "settings/SectionFields.h"

template <typename Record>
Record DefaultTextRecord(const FieldTable<TextField<Record>>& table) {
  Record r;
  for (const auto& f : table) r.*f.member = f.defaultValue;
  return r;
}

template <typename Record>
Record DefaultMixedRecord(const FieldTable<MixedField<Record>>& table) {
  Record r;
  for (const auto& f : table) {
    if (f.text) r.*f.text = f.defaultText;
    if (f.number) r.*f.number = f.defaultNumber;
  }
  return r;
}

// The named attribute's value ("" when missing), as Attribute finds it, taken by its counted
// length: a value of megabytes is copied once, without a scan for its end.
inline void AssignAttribute(std::string& to, const CXmlElement* section, const char* name) {
  for (const XmlAttribute* a = section->head.next; a != &section->head; a = a->next) {
    if (!XmlTextEquals(a->name, name)) continue;
    to.assign(a->value.CStr(), a->value.IsNull() ? 0 : a->value.length);
    return;
  }
  to.clear();
}

template <typename Record>
Record ReadTextRecord(const CXmlElement* section, const FieldTable<TextField<Record>>& table) {
  Record r;
  for (const auto& f : table) AssignAttribute(r.*f.member, section, f.name);
  return r;
}

// Copy (attributes only), set every field in table order, update when something differs.
template <typename Record>
bool CommitTextRecord(CXmlElement* section, const Record& r, const FieldTable<TextField<Record>>& table) {
  bool changed = false;
  UpdateAttributes(section, [&](CXmlElement& copy) {
    SetTextAttributes(&copy, r, table);
    changed = !CXmlElement::AttributesEqual(&copy, section);
    return changed;
  });
  return changed;
}

// Copy (attributes only), set every field in table order and update without comparing.
template <typename Record>
void WriteMixedRecord(CXmlElement* section, const Record& r, const FieldTable<MixedField<Record>>& table) {
  UpdateAttributes(section, [&](CXmlElement& copy) {
    for (const auto& f : table) {
      if (f.text) copy.SetAttribute(f.name, (r.*f.text).c_str());
      else copy.SetAttributeInt(f.name, r.*f.number);
    }
  });
}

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

template <typename Record>
Record ReadTextRecord(const CXmlElement* section, const FieldTable<TextField<Record>>& table) {
  Record r;
  for (const auto& f : table) {
    const char* value = section->Attribute(f.name);
    r.*f.member = value ? value : "";
  }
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

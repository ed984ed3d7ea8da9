// The attribute tables of the settings sections: for each record, its attributes in the order they
// are written, the record field that holds each, and the default value. Readers, writers, the
// default records and the import's option mapping all work from these tables.
#pragma once
#include <cstddef>
#include <string>

#include "settings/Sections.h"

// One attribute of a record made of texts only.
template <typename Record>
struct TextField {
  const char* name;               // attribute name
  std::string Record::*member;    // field of the record
  const char* defaultValue;       // value of the default record
};

// One attribute of a record of numbers and texts: exactly one of text and number is set.
template <typename Record>
struct MixedField {
  const char* name;
  std::string Record::*text;      // a text field, or null
  int Record::*number;            // a number field (written with "%d"), or null
  const char* defaultText;        // default of a text field ("" when it depends on the configuration)
  int defaultNumber;              // default of a number field
};

// A table: the fields in attribute order.
template <typename Field>
struct FieldTable {
  const Field* fields;
  size_t count;
  const Field* begin() const { return fields; }
  const Field* end() const { return fields + count; }
  // The field of the named attribute, or null.
  const Field* Find(const char* name) const;
};

const FieldTable<TextField<GeneralRecord>>& GeneralFields();
const FieldTable<TextField<CParamRecord>>& CParamFields();
const FieldTable<TextField<AsmParamRecord>>& AsmParamFields();
const FieldTable<TextField<LinkerRecord>>& LinkerFields();
const FieldTable<MixedField<OutputRecord>>& OutputFields();
const FieldTable<MixedField<UserRecord>>& UserFields();
const FieldTable<MixedField<DebugRecord>>& DebugFields();

// Sets every field of r on element as an attribute, in table order.
template <typename Record>
void SetTextAttributes(CXmlElement* element, const Record& r, const FieldTable<TextField<Record>>& table) {
  for (const auto& f : table) element->SetAttribute(f.name, (r.*f.member).c_str());
}

template <typename Field>
const Field* FieldTable<Field>::Find(const char* name) const {
  if (!name) return nullptr;
  for (const Field& f : *this)
    if (std::string(f.name) == name) return &f;
  return nullptr;
}

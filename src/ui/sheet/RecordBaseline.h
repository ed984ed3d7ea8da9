// A sheet record's values at opening, without a copy of them while they stand unchanged elsewhere:
// in the section the record was read from (until the session first changes or removes it), or in
// the process-wide default record. Values of megabytes then cost no second copy when the sheet
// opens; a copy is taken only when a commit is about to change the section.
#pragma once
#include <memory>

#include "project/XmlElement.h"
#include "settings/SectionFields.h"
#include "settings/SectionIo.h"

template <typename Record>
class RecordBaseline {
 public:
  using Table = FieldTable<TextField<Record>>;

  // section: where the record was read from, null when it started as defaults.
  void Open(const CXmlElement* section, const Record& defaults, const Table& table) {
    section_ = section;
    defaults_ = &defaults;
    table_ = &table;
    kept_.reset();
  }

  // Whether r holds the values at opening, field by field.
  bool Same(const Record& r) const {
    if (kept_) return SameFields(r, *kept_);
    if (section_) return SameAsSection(r, section_);
    return SameFields(r, *defaults_);
  }

  // Whether the section's fields (missing ones are "") still hold the values at opening.
  bool SectionIsSame(const CXmlElement* section) const {
    if (kept_) return SameAsSection(*kept_, section);
    if (section_ == section) return true;  // the session has not changed it
    return SameAsSection(section_ ? ReadFrom(section_) : *defaults_, section);
  }

  // Before the session commits committed into the section or removes it: keeps the values at
  // opening unless the section goes on holding them (the commit sets the same field values).
  void BeforeChange(const CXmlElement* section, const Record* committed) {
    if (kept_ || !section_ || section != section_) return;
    if (committed && SameAsSection(*committed, section_)) return;
    kept_.reset(new Record(ReadFrom(section_)));
  }

 private:
  bool SameFields(const Record& a, const Record& b) const {
    for (const auto& f : *table_)
      if (a.*f.member != b.*f.member) return false;
    return true;
  }
  bool SameAsSection(const Record& r, const CXmlElement* section) const {
    for (const auto& f : *table_) {
      const char* value = section->Attribute(f.name);
      if ((r.*f.member).compare(value ? value : "") != 0) return false;
    }
    return true;
  }
  Record ReadFrom(const CXmlElement* section) const { return ReadTextRecord(section, *table_); }

  const CXmlElement* section_ = nullptr;
  const Record* defaults_ = nullptr;
  const Table* table_ = nullptr;
  std::unique_ptr<Record> kept_;  // the values at opening once the section no longer holds them
};

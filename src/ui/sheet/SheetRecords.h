// Comparing the sheet's records field by field, through the sections' attribute tables.
#pragma once
#include "settings/SectionFields.h"
#include "settings/Sections.h"

template <typename Record>
bool SameTextRecord(const Record& a, const Record& b, const FieldTable<TextField<Record>>& table) {
  for (const auto& f : table)
    if (a.*f.member != b.*f.member) return false;
  return true;
}

inline bool SameRecord(const CParamRecord& a, const CParamRecord& b) { return SameTextRecord(a, b, CParamFields()); }
inline bool SameRecord(const AsmParamRecord& a, const AsmParamRecord& b) {
  return SameTextRecord(a, b, AsmParamFields());
}
inline bool SameRecord(const GeneralRecord& a, const GeneralRecord& b) { return SameTextRecord(a, b, GeneralFields()); }
inline bool SameRecord(const LinkerRecord& a, const LinkerRecord& b) { return SameTextRecord(a, b, LinkerFields()); }

// The four sections whose records are texts only: IAR_GENERAL, IAR_CParam, IAR_AsmParam, IAR_Linker.
#include "settings/SectionIo.h"
#include "settings/Sections.h"

// Built on first use and never changed.
const GeneralRecord& DefaultGeneral() {
  static const GeneralRecord r = DefaultTextRecord(GeneralFields());
  return r;
}
const CParamRecord& DefaultCParam() {
  static const CParamRecord r = DefaultTextRecord(CParamFields());
  return r;
}
const AsmParamRecord& DefaultAsmParam() {
  static const AsmParamRecord r = DefaultTextRecord(AsmParamFields());
  return r;
}
const LinkerRecord& DefaultLinker() {
  static const LinkerRecord r = DefaultTextRecord(LinkerFields());
  return r;
}

GeneralRecord ReadGeneral(const CXmlElement* section) {
  return section ? ReadTextRecord(section, GeneralFields()) : DefaultGeneral();
}
CParamRecord ReadCParam(const CXmlElement* section) {
  return section ? ReadTextRecord(section, CParamFields()) : DefaultCParam();
}
AsmParamRecord ReadAsmParam(const CXmlElement* section) {
  return section ? ReadTextRecord(section, AsmParamFields()) : DefaultAsmParam();
}
LinkerRecord ReadLinker(const CXmlElement* section) {
  return section ? ReadTextRecord(section, LinkerFields()) : DefaultLinker();
}

bool CommitSection(CXmlElement* section, const GeneralRecord& r) {
  return CommitTextRecord(section, r, GeneralFields());
}
bool CommitSection(CXmlElement* section, const CParamRecord& r) {
  return CommitTextRecord(section, r, CParamFields());
}
bool CommitSection(CXmlElement* section, const AsmParamRecord& r) {
  return CommitTextRecord(section, r, AsmParamFields());
}
bool CommitSection(CXmlElement* section, const LinkerRecord& r) {
  return CommitTextRecord(section, r, LinkerFields());
}

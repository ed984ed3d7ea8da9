#include "ui/sheet/SheetSession.h"

#include <cstring>
#include <memory>

#include "cmdline/SectionChain.h"
#include "project/Host.h"
#include "project/ProjectModel.h"
#include "ui/sheet/SheetRecords.h"

namespace {

const char* const kLocalConfigure = "LocalConfigure";

std::unique_ptr<CXmlElement> CopyOf(const CXmlElement* section) {
  return std::unique_ptr<CXmlElement>(section ? section->Copy() : nullptr);
}

// The pages' chain: the effective section's chain, with the effective section itself in front
// when it is not the element's own (it is then the nearest level above the element).
std::vector<const CXmlElement*> PageChain(const CXmlElement* element, const char* tag) {
  SectionChain found = FindEffectiveSection(element, tag);
  std::vector<const CXmlElement*> chain;
  if (found.section && found.section->parent != element) chain.push_back(found.section);
  chain.insert(chain.end(), found.chain.begin(), found.chain.end());
  return chain;
}

// Hands copy to the host when its attributes differ from the section's; true when it did.
bool UpdateWhenChanged(CXmlElement* section, const CXmlElement* copy) {
  if (!section || !copy || CXmlElement::AttributesEqual(section, copy)) return false;
  std::unique_ptr<CXmlElement> attributes(copy->CopyAttributes());
  if (!attributes) return false;
  Interface().HostUpdateElement(section, attributes.get());
  return true;
}

bool HasOverrideTag(SheetMode mode, const char* tag) {
  for (const char* t : OverrideTags(mode))
    if (strcmp(t, tag) == 0) return true;
  return false;
}

}  // namespace

SheetSession::SheetSession(SheetMode mode, CXmlElement* element) : mode_(mode), element_(element) {
  if (mode == kModeConfiguration) {
    generalSection = element->FirstChild(kSecGeneral);
    cParamSection = element->FirstChild(kSecCParam);
    asmParamSection = element->FirstChild(kSecAsmParam);
    linkerSection = element->FirstChild(kSecLinker);
    userSection = element->FirstChild(kSecUser);
    outputSection = element->FirstChild(kSecOutput);
    debugSection = element->FirstChild(kSecDebug);
    userCopy = CopyOf(userSection);
    outputCopy = CopyOf(outputSection);
    debugCopy = CopyOf(debugSection);
    general = ReadGeneral(generalSection);
    cParam = ReadCParam(cParamSection);
    asmParam = ReadAsmParam(asmParamSection);
    linker = ReadLinker(linkerSection);
  } else {
    general = DefaultGeneral();
    cParam = DefaultCParam();
    asmParam = DefaultAsmParam();
    linker = DefaultLinker();
    if (HasOverrideTag(mode, kSecCParam)) {
      cParamOverride = Model().FindConfigChild(element, kSecCParam);
      if (cParamOverride) cParam = ReadCParam(cParamOverride);
      cChain = PageChain(element, kSecCParam);
    }
    if (HasOverrideTag(mode, kSecAsmParam)) {
      asmParamOverride = Model().FindConfigChild(element, kSecAsmParam);
      if (asmParamOverride) asmParam = ReadAsmParam(asmParamOverride);
      asmChain = PageChain(element, kSecAsmParam);
    }
  }
  cParamBaseline = cParam;
  asmParamBaseline = asmParam;
  generalBaseline = general;
  linkerBaseline = linker;
}

SheetSession::~SheetSession() = default;

void SheetSession::CommitConfiguration() {
  UpdateWhenChanged(userSection, userCopy.get());
  if (UpdateWhenChanged(outputSection, outputCopy.get())) outputChanged = true;
  UpdateWhenChanged(debugSection, debugCopy.get());
  CommitSection(linkerSection, linker);
  CommitSection(generalSection, general);
  CommitSection(cParamSection, cParam);
  CommitSection(asmParamSection, asmParam);
}

bool SheetSession::RecordsAreDefaults() const {
  if (HasOverrideTag(mode_, kSecCParam) && !SameRecord(cParam, DefaultCParam())) return false;
  if (HasOverrideTag(mode_, kSecAsmParam) && !SameRecord(asmParam, DefaultAsmParam())) return false;
  return true;
}

CXmlElement*& SheetSession::OverrideFor(const char* tag) {
  return strcmp(tag, kSecCParam) == 0 ? cParamOverride : asmParamOverride;
}

void SheetSession::CommitRecord(const char* tag) {
  if (strcmp(tag, kSecCParam) == 0)
    CommitSection(cParamOverride, cParam);
  else
    CommitSection(asmParamOverride, asmParam);
}

void SheetSession::CommitOverrides(bool inclusionAsParent) {
  std::vector<const char*> tags = OverrideTags(mode_);
  if (tags.empty()) return;
  // The host takes only the copy's attributes; the children change here, on the element itself.
  UpdateAttributes(element_, [&](CXmlElement& copy) {
    if (RecordsAreDefaults() && inclusionAsParent) {
      copy.SetAttributeInt(kLocalConfigure, 0);
      for (const char* tag : tags) {
        CXmlElement*& override = OverrideFor(tag);
        if (!override) continue;
        CXmlElement* gone = override;
        override = nullptr;
        Interface().HostRemoveElement(element_, gone);
      }
    } else {
      copy.SetAttributeInt(kLocalConfigure, 1);
      for (const char* tag : tags) {
        CXmlElement*& override = OverrideFor(tag);
        if (!override) override = Interface().HostAddElement(element_, tag, Model().activeName.c_str());
      }
      for (const char* tag : tags) CommitRecord(tag);
    }
  });
}

ChangeFacts SheetSession::Facts() const {
  ChangeFacts f;
  f.mode = mode_;
  f.deviceChanged = deviceChanged;
  f.cParamChanged = !SameRecord(cParam, cParamBaseline);
  f.asmParamChanged = !SameRecord(asmParam, asmParamBaseline);
  f.generalChanged = !SameRecord(general, generalBaseline);
  f.outputChanged = outputChanged;
  if (mode_ == kModeConfiguration && linkerSection) {
    // The section as it stands now against its values at opening, field by field: attributes the
    // record does not know, or an order other than the table's, are no change.
    f.linkerChanged = !SameRecord(ReadLinker(linkerSection), linkerBaseline);
  }
  return f;
}

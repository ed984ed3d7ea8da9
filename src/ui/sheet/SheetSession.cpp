#include "ui/sheet/SheetSession.h"

#include <cstring>
#include <memory>

#include "cmdline/SectionChain.h"
#include "project/Host.h"
#include "project/ProjectModel.h"
#include "ui/sheet/SheetRecords.h"

namespace {

const char* const kLocalConfigure = "LocalConfigure";

// An element with the section's tag and host value, null for a missing section.
std::unique_ptr<CXmlElement> ShellOf(const CXmlElement* section) {
  if (!section) return nullptr;
  std::unique_ptr<CXmlElement> shell(new CXmlElement(section->Tag()));
  shell->hostValue = section->hostValue;
  return shell;
}

// Gives shell the section's attributes and copies of its children, once.
void Fill(CXmlElement* shell, const CXmlElement* section, bool& filled) {
  if (filled || !shell || !section) return;
  filled = true;
  shell->AssignAttributes(section);
  for (const CXmlElement* child = section->firstChild; child; child = child->nextSibling)
    if (CXmlElement* copy = child->Copy()) shell->AppendChild(copy);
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
    userCopy = ShellOf(userSection);
    outputCopy = ShellOf(outputSection);
    debugCopy = ShellOf(debugSection);
    general = ReadGeneral(generalSection);
    cParam = ReadCParam(cParamSection);
    asmParam = ReadAsmParam(asmParamSection);
    linker = ReadLinker(linkerSection);
    generalBaseline_.Open(generalSection, DefaultGeneral(), GeneralFields());
    cParamBaseline_.Open(cParamSection, DefaultCParam(), CParamFields());
    asmParamBaseline_.Open(asmParamSection, DefaultAsmParam(), AsmParamFields());
    linkerBaseline_.Open(linkerSection, DefaultLinker(), LinkerFields());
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
    generalBaseline_.Open(nullptr, DefaultGeneral(), GeneralFields());
    cParamBaseline_.Open(cParamOverride, DefaultCParam(), CParamFields());
    asmParamBaseline_.Open(asmParamOverride, DefaultAsmParam(), AsmParamFields());
    linkerBaseline_.Open(nullptr, DefaultLinker(), LinkerFields());
  }
}

SheetSession::~SheetSession() = default;

void SheetSession::FillCopiesFor(PageKind kind) {
  if (kind == kPageUser) Fill(userCopy.get(), userSection, userFilled_);
  if (kind == kPageOutput || kind == kPageList) Fill(outputCopy.get(), outputSection, outputFilled_);
  if (kind == kPageDebug) Fill(debugCopy.get(), debugSection, debugFilled_);
}

// A copy not filled yet was edited by no page: its section holds it.
void SheetSession::CommitConfiguration() {
  if (userFilled_) UpdateWhenChanged(userSection, userCopy.get());
  if (outputFilled_ && UpdateWhenChanged(outputSection, outputCopy.get())) outputChanged = true;
  if (debugFilled_) UpdateWhenChanged(debugSection, debugCopy.get());
  linkerBaseline_.BeforeChange(linkerSection, &linker);
  CommitSection(linkerSection, linker);
  generalBaseline_.BeforeChange(generalSection, &general);
  CommitSection(generalSection, general);
  cParamBaseline_.BeforeChange(cParamSection, &cParam);
  CommitSection(cParamSection, cParam);
  asmParamBaseline_.BeforeChange(asmParamSection, &asmParam);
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
  if (strcmp(tag, kSecCParam) == 0) {
    cParamBaseline_.BeforeChange(cParamOverride, &cParam);
    CommitSection(cParamOverride, cParam);
  } else {
    asmParamBaseline_.BeforeChange(asmParamOverride, &asmParam);
    CommitSection(asmParamOverride, asmParam);
  }
}

void SheetSession::BeforeRemoving(const char* tag) {
  if (strcmp(tag, kSecCParam) == 0)
    cParamBaseline_.BeforeChange(cParamOverride, nullptr);
  else
    asmParamBaseline_.BeforeChange(asmParamOverride, nullptr);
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
        BeforeRemoving(tag);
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
  f.cParamChanged = !cParamBaseline_.Same(cParam);
  f.asmParamChanged = !asmParamBaseline_.Same(asmParam);
  f.generalChanged = !generalBaseline_.Same(general);
  f.outputChanged = outputChanged;
  if (mode_ == kModeConfiguration && linkerSection) {
    // The section as it stands now against its values at opening, field by field: attributes the
    // record does not know, or an order other than the table's, are no change.
    f.linkerChanged = !linkerBaseline_.SectionIsSame(linkerSection);
  }
  return f;
}

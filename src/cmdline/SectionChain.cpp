/*
 * Finds the settings section that governs a file and resolves single options through the sections
 * above it. FindEffectiveSection builds the SectionChain by climbing parent links, and
 * InheritedValue then follows the "state_3" flags along that chain. The chain's order, nearest
 * first and configuration last, is what both the flag walk and the gathering of includes and
 * defines rely on.
 */
#include "cmdline/SectionChain.h"

#include <cstring>

#include "cmdline/Arguments.h"
#include "project/ProjectModel.h"

// A name's position is its flag's index in the stored masks, so reordering would change the
// meaning of existing projects.
const char* const kCParamInheritable[kCInhCount] = {
    "RequirePrototypes", "Interwork", "MultitypeSupport", "CharSignedUnsigned",
    "DebugRelease",      "Language",  "CpuMode",          "LanguageConformance",
    "EnRemark",          "WarnAsErr", "StandInclude",     "Optimization"};

const char* const kAsmParamInheritable[kAInhCount] = {
    "DebugInfo", "CaseSensitive", "Multibyte",    "AlterRigstName",
    "MacroQuote", "MaxError",     "StandInclude", "Warning"};

// The element's local section for the active configuration, or null.
static const CXmlElement* LocalSection(const ProjectModel& model, const CXmlElement* element,
                                       const char* sectionName) {
  int local = 0;
  element->AttributeInt("LocalConfigure", &local);
  if (local != 1) return nullptr;
  return model.FindConfigChild(element, sectionName);
}

SectionChain FindEffectiveSection(const CXmlElement* file, const char* sectionName) {
  const ProjectModel& model = Model();
  SectionChain result;
  for (const CXmlElement* e = file; e; e = e->parent) {
    const CXmlElement* local = LocalSection(model, e, sectionName);
    if (!local) continue;
    if (!result.section)
      result.section = local;
    else
      result.chain.push_back(local);
  }
  const CXmlElement* configuration = model.ActiveConfiguration();
  const CXmlElement* own = configuration ? configuration->FirstChild(sectionName) : nullptr;
  // The configuration's section comes after the local ones; standing alone it leaves the chain
  // empty, which InheritedValue takes as nothing to inherit from.
  if (!result.section)
    result.section = own;
  else if (own)
    result.chain.push_back(own);
  return result;
}

// True when the section's "state_3" has "1" at index.
static bool Inherits(const CXmlElement* section, int index) {
  const char* mask = SectionValue(section, "state_3");
  return index >= 0 && std::strlen(mask) > static_cast<size_t>(index) && mask[index] == '1';
}

const char* InheritedValue(const SectionChain& settings, const char* attribute, int index) {
  const CXmlElement* from = settings.section;
  if (!settings.chain.empty() && Inherits(settings.section, index)) {
    // The last section is preset for the case where the loop finds only "1" flags. With "1" in the
    // file, "1" in its group and "0" in the next group, the loop stops at that next group.
    from = settings.chain.back();
    for (const CXmlElement* up : settings.chain) {
      if (!Inherits(up, index)) {
        from = up;
        break;
      }
    }
  }
  return SectionValue(from, attribute);
}

void AddChainIncludesAndDefines(const std::vector<const CXmlElement*>& chain, std::string& args,
                                bool assembler) {
  // Both sections name their lists "Dir" and "Define".
  (void)assembler;
  std::string symbols;
  for (const CXmlElement* section : chain) {
    // The blank keeps one section's last symbol apart from the next section's first: "A" and "B"
    // gather as " A B".
    symbols += " ";
    symbols += SectionValue(section, "Define");
    AddIncludeDirs(args, SectionValue(section, "Dir"));
  }
  AddDefines(args, symbols);
}

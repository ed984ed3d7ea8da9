// Where a file's compiler or assembler settings come from. A group or file may carry a local
// IAR_CParam or IAR_AsmParam section for the active configuration (it has "LocalConfigure" 1 and a
// per-configuration child of that tag); the nearest one is the file's effective section, and the
// further local sections up the tree, then the configuration's own section, form its chain.
// Each such section's "state_3" holds one flag per inheritable option: "1" takes the option from
// the next section up the chain, any other character keeps the section's own value.
#pragma once
#include <string>
#include <vector>

#include "project/XmlElement.h"
#include "settings/Sections.h"

// Inheritable attributes in "state_3" order (indices of CParamInherit and AsmParamInherit).
extern const char* const kCParamInheritable[kCInhCount];
extern const char* const kAsmParamInheritable[kAInhCount];

struct SectionChain {
  // The nearest local section, else the active configuration's section; null when neither exists
  // (nothing is compiled then).
  const CXmlElement* section = nullptr;
  // When section is local: the further local sections, nearest first, then the configuration's
  // section last (when it exists). Empty when section is the configuration's own.
  std::vector<const CXmlElement*> chain;
};

// Walks from the file up through its groups for sectionName (kSecCParam or kSecAsmParam).
SectionChain FindEffectiveSection(const CXmlElement* file, const char* sectionName);

// The attribute from the effective section; when the chain is not empty and the effective
// section's flag at index is "1" (an index past the mask's end is not "1"), from the first chain
// section whose flag there is not "1", or from the chain's last section when all are "1".
// "" when the chosen section lacks the attribute.
const char* InheritedValue(const SectionChain& settings, const char* attribute, int index);

// For each chain section in order: its "Dir" through AddIncludeDirs, and its "Define" gathered;
// then one AddDefines over all the gathered symbols. The assembler flag says the chain holds
// IAR_AsmParam sections (whose lists carry the same attribute names).
void AddChainIncludesAndDefines(const std::vector<const CXmlElement*>& chain, std::string& args,
                                bool assembler);

#include "engine/ConfigurationGuard.h"

#include "engine/BuildOutput.h"
#include "engine/BuildTexts.h"
#include "settings/ConfigurationName.h"

bool AcceptConfigurationName(const CXmlElement* configuration) {
  const char* name = configuration ? configuration->Attribute("Name") : nullptr;
  if (name && IsValidConfigurationName(name)) return true;
  WriteOutput(FormatText(kLineBadConfiguration, name ? name : ""), 1);
  return false;
}

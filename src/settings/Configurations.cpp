#include "settings/Configurations.h"

void ElementAdded(CXmlElement*) {}
void ConfigurationAdded(CXmlElement*) {}
void SetActiveConfiguration(CXmlElement*, const char*) {}
void ProjectChanged(int, uintptr_t) {}
std::string ConfigurationFolder(const char* name) { return name ? name : ""; }
void CreateConfigurationFolder(const char*) {}

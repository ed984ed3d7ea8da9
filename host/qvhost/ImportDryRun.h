// What an import created, printed instead of being written (qvhost import --dry-run).
#pragma once
#include <string>

#include "project/XmlElement.h"

// Prints one line per configuration of root (its core, as the .ewp at ewp names it, its output kind
// and its linker configuration file), then the numbers of groups and files.
void PrintImportSummary(const std::string& ewp, const CXmlElement* root);

// Names of a configuration's build output, from its IAR_Output section.
#pragma once
#include <string>

#include "project/XmlElement.h"

// "OutName" after its first ",", else ".\" + active configuration + "\" + project name; the project
// directory (ending in "\") in front when the result has no ":". No extension.
std::string OutputName(const CXmlElement* outputSection);

// "OutExe" equal to "0": the output is a library (archived); anything else an executable (linked).
bool IsLibraryOutput(const CXmlElement* outputSection);

// The output name + ".a" for a library, + ".out" for an executable.
std::string TargetFile(const CXmlElement* outputSection);

// The directory of objects and listings: "OutList" when it contains ":", else project directory
// + "\" + "OutList".
std::string ListDirectory(const CXmlElement* outputSection);

/*
 * Turns one IAR_Output section into the paths of the build's output and listings. TargetFile
 * builds on OutputName, so a change to the base name reaches both.
 */
#include "cmdline/OutputNames.h"

#include "cmdline/Arguments.h"
#include "project/ProjectModel.h"
#include "toolchain/Paths.h"

std::string OutputName(const CXmlElement* outputSection) {
  std::string stored = SectionValue(outputSection, "OutName");
  size_t comma = stored.find(',');
  // "0,Out\App" gives "Out\App"; a text without a comma counts as unset and takes the default
  // name.
  std::string name = comma != std::string::npos ? stored.substr(comma + 1)
                                                 : Model().DefaultOutputName(Model().projectName.c_str());
  if (name.find(':') == std::string::npos) name = ProjectDirectory() + name;
  return name;
}

bool IsLibraryOutput(const CXmlElement* outputSection) {
  return std::string(SectionValue(outputSection, "OutExe")) == "0";
}

std::string TargetFile(const CXmlElement* outputSection) {
  return OutputName(outputSection) + (IsLibraryOutput(outputSection) ? ".a" : ".out");
}

std::string ListDirectory(const CXmlElement* outputSection) {
  std::string list = SectionValue(outputSection, "OutList");
  if (list.find(':') != std::string::npos) return list;
  return ProjectDirectory() + "\\" + list;
}

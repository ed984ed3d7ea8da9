#include "engine/ObjectClashes.h"

#include <unordered_map>

#include "engine/BuildOutput.h"
#include "engine/BuildTexts.h"
#include "toolchain/Paths.h"

static const char* Text(const char* value) { return value ? value : ""; }

int ReportObjectClashes(const std::vector<SourceObject>& sources) {
  std::unordered_map<std::string, const CXmlElement*> first;  // by the object's dependency key
  int clashes = 0;
  for (const SourceObject& s : sources) {
    if (s.second.empty()) continue;
    auto known = first.emplace(DependencyKey(s.second), s.first);
    if (known.second) continue;
    WriteOutput(FormatText(kLineObjectClash, Text(s.first->Attribute("RelativePath")), s.second.c_str(),
                           Text(known.first->second->Attribute("RelativePath"))),
                1);
    ++clashes;
  }
  return clashes;
}

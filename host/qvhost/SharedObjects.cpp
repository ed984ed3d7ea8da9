#include "SharedObjects.h"

#include <string>
#include <unordered_map>

#include "Console.h"
#include "ProjectTree.h"
#include "win32/AnsiChars.h"

namespace {

std::string AttributeOf(const CXmlElement* e, const char* name) {
  const char* v = e->Attribute(name);
  return v ? v : "";
}

}  // namespace

std::vector<std::pair<const CXmlElement*, const CXmlElement*>> SharedObjects(CXmlElement* root,
                                                                            const CXmlElement* only) {
  std::vector<std::pair<const CXmlElement*, const CXmlElement*>> pairs;
  std::unordered_map<std::string, const CXmlElement*> first;  // by the object name, lower-cased
  for (const CXmlElement* file : AllFiles(root)) {
    std::string output = AttributeOf(file, "Output");
    if (!IsSourceType(FileTypeOf(file)) || output.empty()) continue;
    auto known = first.emplace(LowerAscii(output), file);
    if (known.second) continue;
    const CXmlElement* earlier = known.first->second;
    if (!only || only == file || only == earlier) pairs.emplace_back(earlier, file);
  }
  return pairs;
}

void WarnOfSharedObjects(CXmlElement* root, const CXmlElement* only) {
  for (const auto& pair : SharedObjects(root, only)) {
    PrintReason("warning: " + AttributeOf(pair.first, "RelativePath") + " and " + AttributeOf(pair.second, "RelativePath") +
                " both compile to the object " + AttributeOf(pair.second, "Output") +
                "; a configuration that builds both fails to build until one of them is renamed or excluded");
  }
}

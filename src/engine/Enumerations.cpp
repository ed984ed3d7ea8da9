#include "engine/Enumerations.h"

#include <cstring>
#include <string>
#include <vector>

#include "project/DependencyTable.h"
#include "project/Host.h"
#include "project/ProjectModel.h"
#include "settings/Sections.h"
#include "toolchain/PathMacros.h"
#include "toolchain/Paths.h"
#include "toolchain/Toolchain.h"

namespace {

// One enumeration: a list and the position of the next item.
struct Cursor {
  std::vector<std::string> items;
  size_t next = 0;

  void Reset() {
    items.clear();
    next = 0;
  }
  // Delivers the next item into buffer (empty text when it does not fit).
  int Deliver(char* buffer, int size) {
    if (next >= items.size()) return End(buffer, size);
    const std::string& item = items[next++];
    if (buffer && size > 0) {
      if (static_cast<size_t>(size) > item.size())
        std::memcpy(buffer, item.c_str(), item.size() + 1);
      else
        buffer[0] = 0;
    }
    return 1;
  }
  static int End(char* buffer, int size) {
    if (buffer && size > 0) buffer[0] = 0;
    return 0;
  }
};

Cursor g_dependencies;
Cursor g_includes;

void AddDirectories(std::vector<std::string>& items, const std::string& list) {
  for (const std::string& piece : SplitList(list, ";"))
    items.push_back(IsAbsolutePath(piece) ? piece : ResolveExistingPath(piece));
}

}  // namespace

int EnumFileDependencies(const char* source, char* buffer, int size, int restart) {
  Cursor& cursor = g_dependencies;
  if (restart) {
    cursor.Reset();
    const HeaderSet* headers = Dependencies().Find(DependencyKey(source));
    if (!headers) return Cursor::End(buffer, size);
    for (const std::string& header : *headers) cursor.items.push_back(ProjectRelativePath(header));
  }
  return cursor.Deliver(buffer, size);
}

int EnumIncludePaths(char* buffer, int size, int restart) {
  Cursor& cursor = g_includes;
  if (restart) {
    cursor.Reset();
    CXmlElement* configuration = Model().ActiveConfiguration();
    const CXmlElement* section = configuration ? configuration->FirstChild(kSecCParam) : nullptr;
    if (!section) return Cursor::End(buffer, size);
    const char* standard = section->Attribute("StandInclude");
    if (standard && *standard) cursor.items.push_back(Toolchain().toolkitRoot + standard);
    const char* dir = section->Attribute("Dir");
    AddDirectories(cursor.items, dir ? dir : "");
    const char* profile = Context().profileName;
    AddDirectories(cursor.items, GetProfileField(profile ? profile : "", kProfileIncludeDirs));
  }
  return cursor.Deliver(buffer, size);
}

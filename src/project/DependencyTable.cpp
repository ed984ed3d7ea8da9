#include "project/DependencyTable.h"

#include "win32/AnsiChars.h"
#include "win32/FullPath.h"

std::string DependencyKey(const char* path) { return UpperAscii(FullPathName(path)); }

const HeaderSet* DependencyTable::Find(const std::string& key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

void DependencyTable::Replace(const std::string& key, HeaderSet headers) {
  entries_[key] = std::move(headers);
}

DependencyTable& Dependencies() {
  static DependencyTable table;
  return table;
}

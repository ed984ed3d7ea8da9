#include "project/DependencyTable.h"

#include "win32/FullPath.h"

std::string DependencyKey(const char* path) {
  std::string key = FullPathName(path);
  for (char& c : key)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return key;
}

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

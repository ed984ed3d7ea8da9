// Header dependencies of the project's sources: a source's dependency key (its full path, ASCII upper-cased)
// maps to the ordered set of header paths it includes (project-relative when under the project
// directory, absolute otherwise). Seeded from the tree's "Header" children, refreshed by compiles.
#pragma once
#include <map>
#include <set>
#include <string>

typedef std::set<std::string> HeaderSet;  // ordered by byte comparison, each path once

// FullPathName(path) with its ASCII letters upper-cased (UpperAscii); "" for an absent path.
std::string DependencyKey(const char* path);

class DependencyTable {
 public:
  const HeaderSet* Find(const std::string& key) const;  // null when there is no entry
  bool Has(const std::string& key) const { return entries_.count(key) != 0; }
  void Replace(const std::string& key, HeaderSet headers);  // creates the entry if needed
  void Clear() { entries_.clear(); }

 private:
  std::map<std::string, HeaderSet> entries_;
};

DependencyTable& Dependencies();

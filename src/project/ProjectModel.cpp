#include "project/ProjectModel.h"

#include <algorithm>
#include <unordered_map>

const char* const kTagRoot = "QuorvaneProject";
const char* const kTagConfigurations = "Configurations";
const char* const kTagConfiguration = "Configuration";
const char* const kTagFiles = "Files";
const char* const kTagFilter = "Filter";
const char* const kTagFile = "File";
const char* const kTagFileConfig = "FileConfig";
const char* const kTagFilterConfig = "FilterConfig";
const char* const kTagHeader = "Header";

void ElementList::Append(CXmlElement* e) {
  items_.push_back(e);
  members_.insert(e);
}

bool ElementList::AppendUnique(CXmlElement* e) {
  if (Contains(e)) return false;
  Append(e);
  return true;
}

void ElementList::RemoveFirst(CXmlElement* e) {
  auto member = members_.find(e);
  if (member == members_.end()) return;
  members_.erase(member);
  items_.erase(std::find(items_.begin(), items_.end(), e));
}

void ElementList::RemoveFirstOfEach(const std::vector<CXmlElement*>& elements) {
  std::unordered_map<CXmlElement*, size_t> pending;  // occurrences still to remove
  for (CXmlElement* e : elements) {
    auto member = members_.find(e);
    if (member == members_.end()) continue;
    members_.erase(member);
    ++pending[e];
  }
  if (pending.empty()) return;
  auto kept = std::remove_if(items_.begin(), items_.end(), [&](CXmlElement* e) {
    auto p = pending.find(e);
    if (p == pending.end() || p->second == 0) return false;
    --p->second;
    return true;
  });
  items_.erase(kept, items_.end());
}

void ElementList::Clear() {
  items_.clear();
  members_.clear();
}

ProjectModel& Model() {
  static ProjectModel model;
  return model;
}

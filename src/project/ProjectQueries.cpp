// The model's reading operations: the active configuration, per-configuration children, exclusion
// and local-settings marks.
#include "project/Host.h"
#include "project/ProjectModel.h"
#include "project/TreeWalk.h"

namespace {

const char* const kAttrName = "Name";
const char* const kAttrIncBuild = "incBuild";
const char* const kAttrLocalConfigure = "LocalConfigure";
// The override sections a group or file may carry (their names belong to the settings sections).
const char* const kOverrideCParam = "IAR_CParam";
const char* const kOverrideAsmParam = "IAR_AsmParam";

bool IsExcludedHere(const ProjectModel& model, const CXmlElement* element) {
  const char* tag = element->HasTag(kTagFile) ? kTagFileConfig : kTagFilterConfig;
  const CXmlElement* config = model.FindConfigChild(element, tag);
  if (!config) return false;
  int incBuild = 0;
  config->AttributeInt(kAttrIncBuild, &incBuild);
  return incBuild == 0;
}

}  // namespace

CXmlElement* ProjectModel::ActiveConfiguration() const {
  for (CXmlElement* c : configurations) {
    if (!c) return nullptr;
    const char* name = c->Attribute(kAttrName);
    if (!name) return nullptr;
    if (activeName == name) return c;
  }
  return configurations.empty() ? nullptr : configurations[configurations.size() - 1];
}

CXmlElement* ProjectModel::FindConfigChild(const CXmlElement* parent, const char* tag) const {
  if (!parent || !tag) return nullptr;
  if (lookupScopes_ > 0) {
    auto found = lookup_.find(parent);
    if (found == lookup_.end()) {
      ConfigChildren children;
      for (CXmlElement* c = parent->firstChild; c; c = c->nextSibling) {
        if (c->tag.IsNull()) continue;
        const char* name = c->Attribute(kAttrName);
        if (activeName != (name ? name : "")) continue;
        bool known = false;
        for (const auto& entry : children) known = known || entry.first == c->tag.data;
        if (!known) children.emplace_back(c->tag.data, c);
      }
      found = lookup_.emplace(parent, std::move(children)).first;
    }
    for (const auto& entry : found->second)
      if (entry.first == tag) return entry.second;
    return nullptr;
  }
  for (CXmlElement* c = parent->FirstChild(tag); c; c = c->NextSibling(tag)) {
    const char* name = c->Attribute(kAttrName);
    if (activeName == (name ? name : "")) return c;
  }
  return nullptr;
}

ProjectModel::LookupScope::LookupScope(const ProjectModel& model)
    : model_(model), outermost_(model.lookupScopes_ == 0) {
  ++model_.lookupScopes_;
}

ProjectModel::LookupScope::~LookupScope() {
  --model_.lookupScopes_;
  if (outermost_) model_.lookup_.clear();
}

bool ProjectModel::IsExcluded(const CXmlElement* element, bool withGroups) const {
  if (!element) return false;
  if (!withGroups) return IsExcludedHere(*this, element);
  for (const CXmlElement* e = element; e; e = e->parent) {
    if (IsExcludedHere(*this, e)) return true;
    if (e->HasTag(kTagFiles)) return false;
  }
  return false;
}

bool ProjectModel::HasLocalSettings(const CXmlElement* element) const {
  if (!element) return false;
  return IsExcludedHere(*this, element) || FindConfigChild(element, kOverrideAsmParam) ||
         FindConfigChild(element, kOverrideCParam);
}

void ProjectModel::RefreshLocalConfigure(CXmlElement* element) {
  if (!element) return;
  auto refresh = [this](CXmlElement* e) {
    CommitAttribute(e, kAttrLocalConfigure, HasLocalSettings(e) ? "1" : "0");
  };
  refresh(element);
  WalkChildren(
      element,
      [&](CXmlElement* child) {
        if (child->HasTag(kTagFilter) || child->HasTag(kTagFile)) refresh(child);
      },
      [](CXmlElement* child) { return child->HasTag(kTagFilter); });
}

CXmlElement* ProjectModel::FilesElement() const {
  if (configurations.empty()) return nullptr;
  CXmlElement* root = configurations[0];
  if (!root) return nullptr;
  while (root->parent) root = root->parent;
  return root->FirstChild(kTagFiles);
}

std::string ProjectModel::DefaultOutputName(const char* name) const {
  return ".\\" + activeName + "\\" + (name ? name : "");
}

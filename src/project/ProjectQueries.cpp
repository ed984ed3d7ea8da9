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
  if (!parent) return nullptr;
  for (CXmlElement* c = parent->FirstChild(tag); c; c = c->NextSibling(tag)) {
    const char* name = c->Attribute(kAttrName);
    if (activeName == (name ? name : "")) return c;
  }
  return nullptr;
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

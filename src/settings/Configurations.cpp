// Configuration management: new configurations, the active configuration, removals and renames.
#include "settings/Configurations.h"

#include <cstring>

#include "project/Host.h"
#include "project/ProjectModel.h"
#include "project/TreeWalk.h"
#include "settings/ConfigurationName.h"
#include "settings/Sections.h"
#include "toolchain/Paths.h"
#include "win32/CreateFolder.h"

namespace {

const char* const kAttrName = "Name";
const char* const kAttrOldName = "OldName";
const char* const kAttrOutName = "OutName";
const char* const kAttrOutList = "OutList";

// Adds a section child to configuration; null when the host could not create it.
CXmlElement* AddSection(CXmlElement* configuration, const char* tag) {
  return Interface().HostAddElement(configuration, tag, nullptr);
}

template <typename Record>
void AddCommittedSection(CXmlElement* configuration, const char* tag, const Record& defaults) {
  if (CXmlElement* section = AddSection(configuration, tag)) CommitSection(section, defaults);
}

template <typename Record>
void AddWrittenSection(CXmlElement* configuration, const char* tag) {
  if (CXmlElement* section = AddSection(configuration, tag))
    WriteNewSection(section, static_cast<const Record*>(nullptr));
}

// The first configuration of the model named name; a null entry or one without Name ends the search.
CXmlElement* FindConfiguration(const char* name) {
  for (CXmlElement* c : Model().configurations) {
    if (!c) return nullptr;
    const char* n = c->Attribute(kAttrName);
    if (!n) return nullptr;
    if (strcmp(n, name) == 0) return c;
  }
  return nullptr;
}

// The first child of element (any tag) whose Name equals name; null name matches nothing.
CXmlElement* FirstChildNamed(CXmlElement* element, const char* name) {
  if (!name) return nullptr;
  for (CXmlElement* c = element->firstChild; c; c = c->nextSibling) {
    const char* n = c->Attribute(kAttrName);
    if (n && strcmp(n, name) == 0) return c;
  }
  return nullptr;
}

void ConfigurationRemoving(CXmlElement* configuration) {
  ProjectModel& model = Model();
  model.configurations.RemoveFirst(configuration);
  const char* oldName = configuration->Attribute(kAttrOldName);
  if (!oldName) return;
  const std::string key(oldName);
  for (CXmlElement* file : model.compilableFiles) {
    if (!file) continue;
    if (CXmlElement* child = FirstChildNamed(file, key.c_str())) Interface().HostRemoveElement(file, child);
  }
}

void ElementRemoving(CXmlElement* element) {
  if (!element) return;
  if (element->HasTag(kTagConfiguration)) ConfigurationRemoving(element);
  else if (element->HasTag(kTagFile)) Model().compilableFiles.RemoveFirst(element);
  else if (element->HasTag(kTagFilter)) Model().ForgetGroupFiles(element);
}

void ActiveConfigurationChanged(const char* name) {
  if (!name) return;
  ProjectModel& model = Model();
  model.activeName = name;
  if (CXmlElement* files = model.FilesElement()) model.RefreshLocalConfigure(files);
}

// An output that follows its configuration takes the new name; one named by the user stays.
void RenameOutput(CXmlElement* configuration, const char* newName) {
  CXmlElement* output = configuration->FirstChild(kSecOutput);
  if (!output) return;
  const char* outName = output->Attribute(kAttrOutName);
  if (!outName || outName[0] != '0') return;
  UpdateAttributes(output, [&](CXmlElement& copy) {
    copy.SetAttribute(kAttrOutName, FollowingOutName(newName).c_str());
    copy.SetAttribute(kAttrOutList, newName);
  });
}

// Every child of Files, of a Filter or of a File that is named oldName takes newName.
void RenameInFiles(const char* oldName, const char* newName) {
  if (!oldName) return;
  WalkChildren(
      Model().FilesElement(),
      [&](CXmlElement* e) {
        const char* n = e->Attribute(kAttrName);
        if (n && strcmp(n, oldName) == 0) CommitAttribute(e, kAttrName, newName);
      },
      [](CXmlElement* e) { return e->HasTag(kTagFilter) || e->HasTag(kTagFile); });
}

void ConfigurationRenamed(const char* argument) {
  if (!argument) return;
  // Both names are copied: the host may hand us its own attribute text, and every commit replaces
  // the attributes of the element it updates.
  const std::string newName(argument);
  CXmlElement* configuration = FindConfiguration(newName.c_str());
  if (!configuration) return;
  RenameOutput(configuration, newName.c_str());
  if (const char* old = configuration->Attribute(kAttrOldName)) {
    const std::string oldName(old);
    RenameInFiles(oldName.c_str(), newName.c_str());
  }
  CommitAttribute(configuration, kAttrOldName, newName.c_str());
  CreateConfigurationFolder(newName.c_str());
}

}  // namespace

void ElementAdded(CXmlElement* element) {
  if (!element) return;
  if (element->HasTag(kTagConfiguration)) ConfigurationAdded(element);
  else if (element->HasTag(kTagFile)) Model().FileAdded(element);
}

bool ConfigurationAdded(CXmlElement* configuration) {
  if (!configuration) return false;
  Model().configurations.Append(configuration);
  const char* current = configuration->Attribute(kAttrName);
  const bool named = current != nullptr;
  const std::string name = named ? current : "";
  CommitAttribute(configuration, kAttrOldName, named ? name.c_str() : nullptr);
  AddCommittedSection(configuration, kSecCParam, DefaultCParam());
  AddCommittedSection(configuration, kSecAsmParam, DefaultAsmParam());
  AddCommittedSection(configuration, kSecGeneral, DefaultGeneral());
  AddCommittedSection(configuration, kSecLinker, DefaultLinker());
  AddWrittenSection<DebugRecord>(configuration, kSecDebug);
  AddWrittenSection<OutputRecord>(configuration, kSecOutput);
  AddWrittenSection<UserRecord>(configuration, kSecUser);
  return named && CreateConfigurationFolder(name.c_str());
}

void SetActiveConfiguration(CXmlElement* root, const char* name) {
  if (!root || !name) return;
  ProjectModel& model = Model();
  if (model.rebuildLists) {
    model.rebuildLists = 0;
    model.CollectConfigurations(root);
    model.CollectCompilableFiles(root, ProjectDirectory());
  }
  model.activeName = name;
  if (CXmlElement* active = model.ActiveConfiguration())
    CreateConfigurationFolder(active->Attribute(kAttrName));
}

void ProjectChanged(int code, uintptr_t argument) {
  switch (code) {
    case PC_ELEMENT_REMOVING:
      ElementRemoving(reinterpret_cast<CXmlElement*>(argument));
      break;
    case PC_ACTIVE_CONFIGURATION:
      ActiveConfigurationChanged(reinterpret_cast<const char*>(argument));
      break;
    case PC_CONFIGURATION_RENAMED:
      ConfigurationRenamed(reinterpret_cast<const char*>(argument));
      break;
    default:
      break;
  }
}

std::string ConfigurationFolder(const char* name) {
  return ProjectDirectory() + (name ? name : "");
}

bool CreateConfigurationFolder(const char* name) {
  if (!name || !IsValidConfigurationName(name)) return false;
  bool created = false;
  CreateFolder(ConfigurationFolder(name), &created);
  return created;
}

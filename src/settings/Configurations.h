// Upkeep of the project's configurations as the host adds, selects, renames and removes elements:
// new configurations get their seven sections and their folder, the model's lists and names follow
// the tree, and a rename is carried to every element that names the configuration.
#pragma once
#include <cstdint>
#include <string>

#include "project/HostInterface.h"  // the ProjectChanged codes PC_*

// The host created element: a Configuration gets ConfigurationAdded, a File the model's file-added
// handling; other tags and null are ignored.
void ElementAdded(CXmlElement* element);

// A new configuration: appended to the model's configurations (no duplicate test), "OldName" set to
// its Name, the seven sections created with HostAddElement and filled with the defaults in the order
// IAR_CParam, IAR_AsmParam, IAR_GENERAL, IAR_Linker, IAR_Debug, IAR_Output, IAR_User (a section the
// host fails to create is skipped), and its folder created. The import calls this directly.
// True when this call created the folder (it did not exist before).
bool ConfigurationAdded(CXmlElement* configuration);

// A project opened or a configuration selected: refills the lists from root while rebuildLists is
// set, stores name as the active name and creates the active configuration's folder. Null root or
// name: nothing.
void SetActiveConfiguration(CXmlElement* root, const char* name);

// PC_ELEMENT_REMOVING (argument: the element about to be removed, still in the tree),
// PC_ACTIVE_CONFIGURATION (argument: the name now active) and PC_CONFIGURATION_RENAMED (argument:
// the new name, already set as the configuration's Name). Other codes and null arguments are ignored.
void ProjectChanged(int code, uintptr_t argument);

// The configuration folder: the project directory (ending in "\") followed by name.
std::string ConfigurationFolder(const char* name);
// Creates it when name is a valid configuration name (ConfigurationName.h); nothing for any other
// name, so no folder outside the project folder is ever made. An existing folder or a failure is
// silently accepted. True when this call created the folder.
bool CreateConfigurationFolder(const char* name);

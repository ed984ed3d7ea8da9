// Entry points of configuration management: elements added, the active configuration, changes.
#include "plugin/Entries.h"
#include "settings/Configurations.h"

void OSTREVIN_CDECL EntryElementAdded(CXmlElement* element) {
  GuardedVoid([&] { ElementAdded(element); });
}

void OSTREVIN_CDECL EntrySetActiveConfiguration(CXmlElement* root, const char* name) {
  GuardedVoid([&] { SetActiveConfiguration(root, name); });
}

void OSTREVIN_CDECL EntryProjectChanged(int code, uintptr_t argument) {
  GuardedVoid([&] { ProjectChanged(code, argument); });
}

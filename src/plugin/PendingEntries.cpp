// Entry points whose subsystems are not in this library yet. Each subsystem replaces its entry here
// by its own file in this folder.
#include "plugin/Entries.h"

int OSTREVIN_CDECL EntryEditSettings(CXmlElement*) { return 0; }

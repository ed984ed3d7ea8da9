// Entry points whose subsystems are not in this library yet. Each subsystem replaces its entry here
// by its own file in this folder.
#include "plugin/Entries.h"

int OSTREVIN_CDECL EntryEditSettings(CXmlElement*) { return 0; }
const char* OSTREVIN_CDECL EntryImportProject(CXmlElement*, const char*) { return ""; }
int OSTREVIN_CDECL EntryBuildProject(int) { return 0; }
int OSTREVIN_CDECL EntryCompileFile(CXmlElement*) { return 0; }
void OSTREVIN_CDECL EntryCleanProject(void) {}
int OSTREVIN_CDECL EntryGetDebugSettings(DebugLaunchInfo*) { return 0; }
int OSTREVIN_CDECL EntryEnumFileDependencies(const char*, char*, int, int) { return 0; }
int OSTREVIN_CDECL EntryEnumIncludePaths(char*, int, int) { return 0; }

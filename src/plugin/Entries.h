// The plug-in's entry points as stored in the interface table. Each catches every exception: nothing
// is thrown across the boundary.
#pragma once
#include "project/Guarded.h"
#include "project/HostInterface.h"

int OSTREVIN_CDECL EntryInitialize(HostContext* context);
void OSTREVIN_CDECL EntryElementAdded(CXmlElement* element);
void OSTREVIN_CDECL EntrySetActiveConfiguration(CXmlElement* root, const char* name);
int OSTREVIN_CDECL EntryEditSettings(CXmlElement* element);
const char* OSTREVIN_CDECL EntryImportProject(CXmlElement* root, const char* path);
int OSTREVIN_CDECL EntryBuildProject(int rebuild);
int OSTREVIN_CDECL EntryCompileFile(CXmlElement* file);
void OSTREVIN_CDECL EntryStopBuild(void);
void OSTREVIN_CDECL EntryCleanProject(void);
void OSTREVIN_CDECL EntryProjectChanged(int code, uintptr_t argument);
int OSTREVIN_CDECL EntryGetDebugSettings(DebugLaunchInfo* info);
void OSTREVIN_CDECL EntryReserved(void);
int OSTREVIN_CDECL EntryEnumFileDependencies(const char* source, char* buffer, int size, int restart);
int OSTREVIN_CDECL EntryEnumIncludePaths(char* buffer, int size, int restart);
int OSTREVIN_CDECL EntryEnumExtraItems(char* buffer);

// The build engine's entry points: build, compile one file, clean, and the header and
// include-path enumerations. StopBuild lives with the start-up entries.
#include "engine/Clean.h"
#include "engine/CompileFile.h"
#include "engine/Enumerations.h"
#include "engine/ProjectBuild.h"
#include "plugin/Entries.h"

int OSTREVIN_CDECL EntryBuildProject(int rebuild) {
  return Guarded(0, [&] { return BuildProject(rebuild); });
}

int OSTREVIN_CDECL EntryCompileFile(CXmlElement* file) {
  return Guarded(0, [&] { return CompileFile(file); });
}

void OSTREVIN_CDECL EntryCleanProject(void) {
  GuardedVoid([] { CleanProject(); });
}

int OSTREVIN_CDECL EntryEnumFileDependencies(const char* source, char* buffer, int size, int restart) {
  return Guarded(0, [&] { return EnumFileDependencies(source, buffer, size, restart); });
}

int OSTREVIN_CDECL EntryEnumIncludePaths(char* buffer, int size, int restart) {
  return Guarded(0, [&] { return EnumIncludePaths(buffer, size, restart); });
}

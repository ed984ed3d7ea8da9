// The library's one export and the start-up entry points.
#include "engine/StopFlag.h"
#include "debug/DebugLaunch.h"
#include "plugin/Entries.h"
#include "project/Host.h"
#include "project/ProjectModel.h"
#include "toolchain/Paths.h"
#include "toolchain/Toolchain.h"

static bool g_tableFilled = false;

extern "C" __declspec(dllexport) PluginInterface* OSTREVIN_CDECL GetInterface(void) {
  PluginInterface& table = Interface();
  if (g_tableFilled) return &table;
  g_tableFilled = true;
  table.Initialize = EntryInitialize;
  table.ElementAdded = EntryElementAdded;
  table.SetActiveConfiguration = EntrySetActiveConfiguration;
  table.EditSettings = EntryEditSettings;
  table.ImportProject = EntryImportProject;
  table.BuildProject = EntryBuildProject;
  table.CompileFile = EntryCompileFile;
  table.StopBuild = EntryStopBuild;
  table.CleanProject = EntryCleanProject;
  table.ProjectChanged = EntryProjectChanged;
  table.GetDebugSettings = EntryGetDebugSettings;
  table.ReservedEntry = EntryReserved;
  table.EnumFileDependencies = EntryEnumFileDependencies;
  table.EnumIncludePaths = EntryEnumIncludePaths;
  table.EnumExtraItems = EntryEnumExtraItems;
  FillDebugDescriptorFunctions();
  return &table;
}

int OSTREVIN_CDECL EntryInitialize(HostContext* context) {
  if (!context) return 0;
  return Guarded(0, [&] {
    ProjectModel& model = Model();
    model.rebuildLists = 1;
    Context() = *context;
    model.configurations.Clear();
    model.compilableFiles.Clear();
    SetProjectFile(context->projectPath);
    SetSimulatorFolder(context->simFolder);
    DetectToolchain(context->profileName ? context->profileName : "");
    return 1;
  });
}

void OSTREVIN_CDECL EntryStopBuild(void) { StopRequested = true; }

void OSTREVIN_CDECL EntryReserved(void) {}

int OSTREVIN_CDECL EntryEnumExtraItems(char* buffer) {
  if (buffer) buffer[0] = 0;
  return 0;
}

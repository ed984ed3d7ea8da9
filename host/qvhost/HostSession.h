// The one session of a qvhost run: the loaded plug-in, the open project (its file, its tree, the
// host's own data), the host context handed to the plug-in, and the state the host callbacks keep
// while an entry point runs. Each run opens at most one project.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ProjectFile.h"
#include "ProjectLock.h"
#include "project/HostInterface.h"

class CBuildState;

// Exit codes of every command.
enum ExitCode { kExitDone = 0, kExitFailed = 1, kExitRefused = 2 };

// What a command does with its project. A command that changes it holds the project's lock from
// before the file is read until the session closes, and refuses a read-only file before it does
// anything; a second such command waits kLockWaitMilliseconds for the lock, then refuses. A reading
// command takes no lock; what it changed in passing (a repaired active configuration) is saved only
// when the lock is free at its end and the file is still the one it read.
enum class ProjectAccess { kChange, kRead };
const unsigned kLockWaitMilliseconds = 3000;

// One HostRunTool call seen while tools are only recorded (compdb).
struct RecordedTool {
  std::string commandLine;
  std::string folder;
  bool wantsOutput = false;  // a buffer was passed: a compiler or assembler run, not a user command
  size_t outputAt = 0;       // the length of capturedOutput when the tool was asked for
};

class HostSession {
 public:
  // Loads plugins\Ostrevin.dll from the folder of this program, calls GetInterface and fills the
  // host slots. False with *error when the library or its export is missing.
  bool LoadPlugin(std::string* error);
  // Takes the lock (kChange), removes a temporary file that a killed save left, reads and parses
  // the project file; a file that does not parse is refused and not touched. Then Initialize and
  // SetActiveConfiguration (the stored active configuration, or configuration when it is not empty).
  // Returns kExitDone or the exit code, with *error set.
  int OpenProject(const std::string& path, const std::string& configuration, ProjectAccess access,
                  std::string* error);
  // A new, empty project tree for path (import), under the lock of path: Initialize only.
  int CreateProject(const std::string& path, const std::string& profileName, std::string* error);
  // Writes the project file when anything changed since it was read; atomic. A read-only file is
  // not replaced: false with *error (a reading command leaves it be and returns true).
  bool SaveIfChanged(std::string* error);
  // Whether saving now would write a file different from the one read.
  bool DiffersFromFile() const;
  // Unloads the plug-in (which holds pointers into the tree) before the tree goes, then the lock.
  void Close();

  // Selects configuration for the plug-in and remembers it as the project's active one.
  void SelectConfiguration(const std::string& name);
  // Stores a device as the project's (HostSetDevice and the device command).
  void SetDevice(const DeviceRecord* record);

  CXmlElement* Root() const { return document.tree.get(); }
  const std::string& ProjectDirectory() const { return projectDirectory; }  // ends in "\"
  const std::string& ProjectFilePath() const { return projectPath; }
  // The configuration the plug-in works on: the one named by --config for this run, else the stored one.
  const std::string& ActiveName() const {
    return activeOverride.empty() ? document.host.activeConfiguration : activeOverride;
  }

  PluginInterface* plugin = nullptr;
  void* mainWindow = nullptr;    // HostContext field 0: the window that owns the plug-in's windows, or none
  ProjectDocument document;
  bool changed = false;          // the tree or the host data changed since the file was read

  // Set by the callbacks while an entry point runs.
  bool buildStarted = false;     // HostBuildStarting was called
  int lastResultErrors = -1;     // from the last "Result: %d Error(s)" line, -1 when none
  bool quietOutput = false;      // collect HostWriteOutput into capturedOutput instead of printing
  std::string capturedOutput;
  bool recordToolsOnly = false;  // HostRunTool records and runs nothing
  std::vector<RecordedTool> recordedTools;
  bool showToolCommands = false; // print each tool's command line before it runs (build -v)
  int progressTotal = 0;         // the compiles the build is expected to run; 0: no [i/n] prefix
  int progressShown = 0;         // the compile lines prefixed so far
  CBuildState* buildState = nullptr;  // told before a build's or compile's first tool run

 private:
  void FillContext();
  int TakeLock(std::string* error);
  bool SaveOpportunistically();
  void RebuildDeviceRecord();

  void* module = nullptr;
  std::string exeFolder;
  std::string projectPath;       // full path of the .qvproj file
  std::string projectDirectory;
  std::string activeOverride;    // --config of this run; never stored
  std::string fileText;          // the file as read; nothing is written when the new text equals it
  bool fileExists = false;
  ProjectLock lock;              // held for the whole run of a command that changes the project

  HostContext context = {};
  std::string simFolder;
  DeviceRecord deviceRecord = {};
  std::vector<const char*> devicePropertyPointers;
  char hostRecord[512] = {};     // the device chooser reads the word at byte 264: 0
};

HostSession& Session();

// The folder of qvhost.exe, ending in "\": the host program's folder, with plugins\ and opt\ in it.
std::string ProgramFolder();

// The host's callbacks, installed by LoadPlugin.
void InstallHostCallbacks(PluginInterface* plugin);

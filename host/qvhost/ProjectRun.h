// What every project command does around its own work: load the plug-in, find and open the project
// (Initialize, SetActiveConfiguration), and at the end save it when it changed.
#pragma once
#include <string>

#include "CommandLine.h"
#include "HostSession.h"

class CBuildState;

// The project file named by --project, or the one .qvproj file of the current folder.
bool LocateProjectFile(const Arguments& args, std::string* path, std::string* error);

// Loads the plug-in and opens the project with --config as this run's configuration, for access
// (see ProjectAccess). Prints the reason and returns the exit code when it fails, kExitDone otherwise.
int OpenProjectRun(const Arguments& args, ProjectAccess access = ProjectAccess::kChange);
// OpenProjectRun, then the file named by the first positional argument (see FindFile) into *file.
// When either fails: the reason printed, the session closed, the exit code returned; kExitDone otherwise.
int OpenProjectFileRun(const Arguments& args, CXmlElement** file, ProjectAccess access = ProjectAccess::kChange);
// Saves the project if it changed and closes the session; a failed save turns code into kExitFailed.
// afterSave (may be null) runs once the project file holds the tree, before the session closes.
int FinishProjectRun(int code, CBuildState* afterSave = nullptr);
// Prints line, then FinishProjectRun(kExitDone).
int Done(const std::string& line);
// Closes the session without saving.
int AbandonProjectRun(int code);
// Prints the reason and returns code.
int Refuse(int code, const std::string& reason);

// Every source's "Header" children become what EnumFileDependencies now reports for it, so that the
// next run's plug-in, which seeds its dependency table from them, sees the same headers.
void RefreshHeaderChildren();
// The items of one enumeration: EnumFileDependencies for source, or EnumIncludePaths when source is null.
std::vector<std::string> Enumerate(const char* source);

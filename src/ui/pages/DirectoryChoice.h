// The folder chooser as the output and list pages open it for one of their directories.
#pragma once
#include <windows.h>

#include <string>

// A folder from the chooser, starting at directory (or, when it does not exist yet, the nearest
// folder above it that does); chosen takes its project form (ChosenFolderForm). False when cancelled.
bool ChooseDirectory(HWND owner, const std::string& directory, std::string* chosen);

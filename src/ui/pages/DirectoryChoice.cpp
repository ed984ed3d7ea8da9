#include "ui/pages/DirectoryChoice.h"

#include "toolchain/Paths.h"
#include "ui/controls/BrowseDialogs.h"
#include "ui/pages/OutputLogic.h"
#include "win32/AnsiChars.h"

namespace {

bool IsFolder(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The folder the chooser starts at for a directory of the page: the directory, or, when it does
// not exist yet (an output folder before the first build), the nearest folder above it that does.
std::string ChooserStart(const std::string& directory) {
  std::string start = FolderChooserStart(directory, ProjectDirectory());
  std::string full = start.empty() ? start : FullPath(start);
  if (!full.empty()) start = full;
  while (!start.empty() && !IsFolder(start)) {
    start = FolderAbove(start);
  }
  // The chooser takes a folder without its trailing "\" (a drive's root keeps it).
  if (start.size() > 3 && EndsWithAnsiChar(start, '\\')) start.pop_back();
  return start;
}

}  // namespace

bool ChooseDirectory(HWND owner, const std::string& directory, std::string* chosen) {
  std::string folder;
  if (!ChooseFolder(owner, ChooserStart(directory), &folder)) return false;
  *chosen = ChosenFolderForm(folder, ProjectPath());
  return true;
}

#include "ui/controls/BrowseDialogs.h"

#include <commdlg.h>
#include <cderr.h>

#include "toolchain/Paths.h"
#include "ui/controls/BrowseRules.h"
#include "ui/controls/FolderChooser.h"

bool ChooseFile(HWND owner, std::string* chosen) {
  std::string filter = SystemFilter(kBrowseFileFilter);
  char file[MAX_PATH] = "";
  OPENFILENAMEA dialog = {};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = file;
  dialog.nMaxFile = MAX_PATH;
  dialog.lpstrDefExt = kBrowseDefaultExtension;
  dialog.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  if (!GetOpenFileNameA(&dialog)) return false;
  *chosen = file;
  return true;
}

bool ChooseFileFrom(HWND owner, const std::string& barFilter, const std::string& start, std::string* chosen) {
  std::string filter = SystemFilter(barFilter);
  std::string folder, name;
  SplitPath(start, &folder, &name);
  char file[MAX_PATH] = "";
  if (name.size() < sizeof file) name.copy(file, name.size());
  OPENFILENAMEA dialog = {};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = file;
  dialog.nMaxFile = MAX_PATH;
  dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  dialog.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  if (!GetOpenFileNameA(&dialog)) return false;
  *chosen = file;
  return true;
}

bool ChooseProgram(HWND owner, const std::string& initialFile, std::string* chosen) {
  if (ChooseFileFrom(owner, kProgramFileFilter, initialFile, chosen)) return true;
  // Cancelled, or the dialog refused the command text as a file name.
  if (initialFile.empty() || CommDlgExtendedError() != FNERR_INVALIDFILENAME) return false;
  return ChooseFileFrom(owner, kProgramFileFilter, std::string(), chosen);
}

bool ChooseFolder(HWND owner, const std::string& start, std::string* chosen) {
  CFolderChooser chooser(owner, BrowseFolderTitle());
  if (!chooser.Run(start)) return false;
  *chosen = chooser.Path();
  return true;
}

#include "ui/controls/BrowseDialogs.h"

#include <commdlg.h>
#include <cderr.h>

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

bool ChooseProgram(HWND owner, const std::string& initialFile, std::string* chosen) {
  std::string filter = SystemFilter(kProgramFileFilter);
  // The dialog's buffer: the initial name cut to fit, and room for the chosen path.
  char file[MAX_PATH] = "";
  for (int attempt = 0; attempt < 2; ++attempt) {
    size_t length = attempt == 0 ? initialFile.size() : 0;
    if (length >= sizeof file) length = sizeof file - 1;
    initialFile.copy(file, length);
    file[length] = '\0';
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file;
    dialog.nMaxFile = MAX_PATH;
    dialog.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (GetOpenFileNameA(&dialog)) {
      *chosen = file;
      return true;
    }
    // Cancelled, or the dialog failed for another reason than the initial name.
    if (CommDlgExtendedError() != FNERR_INVALIDFILENAME || length == 0) return false;
  }
  return false;
}

bool ChooseFolder(HWND owner, const std::string& start, std::string* chosen) {
  CFolderChooser chooser(owner, kBrowseFolderTitle);
  if (!chooser.Run(start)) return false;
  *chosen = chooser.Path();
  return true;
}

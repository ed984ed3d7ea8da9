#include "ui/pages/FolderList.h"

#include "ui/controls/DirListDlg.h"

bool EditFolderList(HWND owner, std::string& list) {
  CDirListDlg dialog(list, kDirListFolders);
  if (dialog.DoModal(owner) != IDOK) return false;
  list = dialog.ListText();
  return true;
}

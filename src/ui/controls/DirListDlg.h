// The modal dialog that edits a list of directories or files (the ";"-joined form of the Dir and
// ExtraLibrary attributes): a CListBoxEx under a CListToolBar, its editor's browse button choosing
// folders (mode 0) or files (mode 1).
#pragma once
#include <windows.h>

#include <string>

#include "ui/controls/ListBoxEx.h"
#include "ui/controls/ListToolBar.h"
#include "ui/window/Dialog.h"

class CDirListDlg : public CDialog {
 public:
  CDirListDlg(std::string listText, int mode);

  // IDOK or IDCANCEL (-1 when the dialog cannot be created).
  INT_PTR DoModal(HWND owner);
  // After OK the edited list text (collected whenever the list's selection changes, it loses the
  // focus, and at OK); after Cancel the text the dialog was opened with.
  const std::string& ListText() const { return text_; }

 protected:
  bool OnInit() override;
  bool OnCommand(int code, int id, HWND control) override;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  void Collect();

  std::string original_;
  std::string text_;
  int mode_;
  CListBoxEx list_;
  CListToolBar toolbar_;
};

// The modal dialog that edits a list of directories or files (the ";"-joined form of the Dir and
// ExtraLibrary attributes): a CListBoxEx under a CListToolBar, its editor's browse button choosing
// folders (kDirListFolders) or files (kDirListFiles).
//
// Using it, for instance for a page's list of extra libraries:
//
//   CDirListDlg dialog(record.ExtraLibrary, kDirListFiles);
//   if (dialog.DoModal(pageWindow) == IDOK) record.ExtraLibrary = dialog.ListText();
//
// Opening splits the text at every ";" into rows (SplitListText); the result joins the rows with
// ";" again (CollectListText). The rows end in the placeholder row "--- Last Item", which is no
// item. The user edits a row with F2, adds one with the tool strip's New or F2 on the placeholder,
// removes one with Delete (button or key) and moves one with Move Up / Move Down, Ctrl+arrow keys
// or by dragging it.
// An edit ends with Enter or by leaving the editor (accepted) or Escape (the row keeps its text);
// an edit ending with an empty text removes the row, so the result never holds an empty item that
// the user typed. The editor's "..." button:
// - kDirListFolders: the folder chooser titled "请选择目录:", starting at the editor's text with
//   its path macros expanded against the project directory; the chosen folder comes back in its
//   stored macro form ($PROJ_DIR$..., $TOOLKIT_DIR$..., $EW_DIR$...).
// - kDirListFiles: the file-open dialog with the filter "All Files (*.*)" and the default
//   extension ".*"; the chosen file comes back as the full path the dialog returned, as it is
//   (the caller collapses it into the macro form when its attribute stores that form).
#pragma once
#include <windows.h>

#include <string>

#include "ui/controls/ListBoxEx.h"
#include "ui/controls/ListToolBar.h"
#include "ui/window/Dialog.h"

// The dialog's modes: what the editor's browse button chooses.
constexpr int kDirListFolders = 0;
constexpr int kDirListFiles = 1;

class CDirListDlg : public CDialog {
 public:
  // mode: kDirListFolders or kDirListFiles (any other value browses for folders).
  CDirListDlg(std::string listText, int mode);

  // IDOK or IDCANCEL (-1 when the dialog cannot be created).
  INT_PTR DoModal(HWND owner);
  // After DoModal: after OK the edited list text (collected at OK); otherwise the text the dialog
  // was opened with.
  const std::string& ListText() const { return text_; }

 protected:
  bool OnInit() override;
  bool OnCommand(int code, int id, HWND control) override;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  std::string original_;
  std::string text_;
  int mode_;
  CListBoxEx list_;
  CListToolBar toolbar_;
};

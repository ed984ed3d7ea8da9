#include "ui/controls/DirListDlg.h"

#include "toolchain/Captions.h"
#include "ui/ButtonCaptions.h"
#include "ui/controls/ListText.h"
#include "ui/resources/DirListDlgIds.h"
#include "ui/resources/ResourceIds.h"

namespace {
// Caption ids: the title and the caption strip.
const unsigned kTitleCaption = 152, kStripCaption = 153;
}  // namespace

CDirListDlg::CDirListDlg(std::string listText, int mode)
    : original_(std::move(listText)), text_(original_), mode_(mode) {}

INT_PTR CDirListDlg::DoModal(HWND owner) { return CDialog::DoModal(owner, IDD_DIRLIST); }

bool CDirListDlg::OnInit() {
  CWindow(hwnd()).SetText(str(kTitleCaption));
  Item(IDC_DIRLIST_STRIP).SetText(str(kStripCaption));
  Item(IDOK).SetText(str(kCaptionOk));
  Item(IDCANCEL).SetText(str(kCaptionCancel));

  HWND list = Item(IDC_DIRLIST_LIST).hwnd;
  list_.Attach(list, kListBrowseButton, mode_ == kDirListFiles ? 1 : 0);
  for (const std::string& item : SplitListText(original_)) list_.Add(item);
  // The placeholder row after the items: F2 on it adds an item, so adding needs no mouse.
  list_.AddPlaceholder();
  list_.SetCurrent(0);
  toolbar_.Attach(Item(IDC_DIRLIST_STRIP).hwnd, &list_);
  SetFocus(list);
  return false;
}

bool CDirListDlg::OnCommand(int, int id, HWND) {
  switch (id) {
    case IDC_DIRLIST_LIST:
      return true;
    case IDOK:
      list_.EndEdit(false);
      text_ = CollectListText(list_.Texts());
      EndDialog(IDOK);
      return true;
    case IDCANCEL:
      list_.EndEdit(true);
      text_ = original_;
      EndDialog(IDCANCEL);
      return true;
  }
  return false;
}

bool CDirListDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_DRAWITEM && wParam == IDC_DIRLIST_LIST) {
    list_.DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    result = TRUE;
    return true;
  }
  if (message == CListBoxEx::DragListMessage() && lParam) {
    result = list_.OnDragList(*reinterpret_cast<const DRAGLISTINFO*>(lParam));
    return true;
  }
  return false;
}

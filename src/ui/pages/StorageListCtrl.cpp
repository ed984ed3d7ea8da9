#include "ui/pages/StorageListCtrl.h"

#include "project/ShowMessage.h"
#include "ui/controls/BrowseDialogs.h"
#include "ui/controls/InPlaceNotify.h"
#include "ui/controls/ListBoxRules.h"
#include "ui/resources/DebugPageIds.h"
#include "ui/window/Controls.h"

namespace {

const char* const kTooManyRegions = "Too much definitions of storage, please merge them!";
const char* const kWrongNumber = "Wrong Number Input!";
const int kComboDropRows = 4;
const int kCaptionPadding = 14;  // the header's margins around a caption
// LVM_SETITEMSTATE over every row: nothing selected or focused.
const LVITEMA kNotSelected = [] {
  LVITEMA item = {};
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  return item;
}();  // the drop-down list's height in cell heights, beyond the cell itself

}  // namespace

void CStorageListCtrl::Attach(HWND listView, Events* events) {
  list_ = listView;
  events_ = events;
  if (!list_) return;
  SendMessageA(list_, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT,
               LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  int captionWidths[kStorageColumns];
  for (int c = 0; c < kStorageColumns; ++c)
    captionWidths[c] = static_cast<int>(SendMessageA(list_, LVM_GETSTRINGWIDTHA, 0,
                                                     reinterpret_cast<LPARAM>(kStorageColumnInfo[c].caption))) +
                       kCaptionPadding;
  const std::vector<int> widths = StorageColumnWidths(captionWidths);
  for (int c = 0; c < kStorageColumns; ++c) {
    LVCOLUMNA column = {};
    column.mask = LVCF_FMT | LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    column.fmt = LVCFMT_CENTER;
    column.pszText = const_cast<char*>(kStorageColumnInfo[c].caption);
    column.cx = widths[static_cast<size_t>(c)];
    column.iSubItem = c;
    SendMessageA(list_, LVM_INSERTCOLUMNA, c, reinterpret_cast<LPARAM>(&column));
  }
  Hook(list_);
}

void CStorageListCtrl::Reload(const char* sfMem) {
  if (editOpen_ || comboOpen_) {
    editOpen_ = comboOpen_ = false;
    edit_.Hide();
    if (combo_) ShowWindow(combo_, SW_HIDE);
  }
  model_.Load(sfMem);
  row_ = column_ = -1;
  if (!list_) return;
  // The rows are the model's: the list asks for their texts as it draws them.
  SendMessageA(list_, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&kNotSelected));
  SendMessageA(list_, LVM_SETITEMCOUNT, static_cast<WPARAM>(model_.Count()), 0);
  InvalidateRect(list_, nullptr, TRUE);
}

void CStorageListCtrl::ShowRow(int row) { SendMessageA(list_, LVM_REDRAWITEMS, row, row); }

bool CStorageListCtrl::GiveText(NMLVDISPINFOA* info) const {
  LVITEMA& item = info->item;
  if (!(item.mask & LVIF_TEXT) || !item.pszText || item.cchTextMax <= 0) return true;
  std::string text;
  if (item.iItem >= 0 && item.iItem < model_.Count() && item.iSubItem >= 0 && item.iSubItem < kStorageColumns)
    text = model_.CellText(item.iItem, item.iSubItem);
  size_t length = text.size() < static_cast<size_t>(item.cchTextMax) - 1 ? text.size() : item.cchTextMax - 1;
  text.copy(item.pszText, length);
  item.pszText[length] = 0;
  return true;
}

bool CStorageListCtrl::CellAt(POINT point, int* row, int* column) const {
  LVHITTESTINFO hit = {};
  hit.pt = point;
  if (SendMessageA(list_, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit)) < 0 || hit.iItem < 0 ||
      hit.iSubItem < 0 || hit.iSubItem >= kStorageColumns || !(hit.flags & LVHT_ONITEM))
    return false;
  *row = hit.iItem;
  *column = hit.iSubItem;
  return true;
}

RECT CStorageListCtrl::CellRect(int row, int column) const {
  RECT r = {};
  r.top = column;
  r.left = column == 0 ? LVIR_LABEL : LVIR_BOUNDS;
  SendMessageA(list_, LVM_GETSUBITEMRECT, row, reinterpret_cast<LPARAM>(&r));
  return r;
}

bool CStorageListCtrl::OnNotify(NMHDR* header) {
  if (!list_ || header->hwndFrom != list_) return false;
  switch (header->code) {
    case LVN_GETDISPINFOA:
      return GiveText(reinterpret_cast<NMLVDISPINFOA*>(header));
    case NM_CLICK: {
      // A click elsewhere closes the editors (committing them).
      const NMITEMACTIVATE* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
      int row = -1, column = -1;
      if (CellAt(click->ptAction, &row, &column) && row == row_ && column == column_) return true;
      CloseEditors();
      return true;
    }
    case NM_DBLCLK: {
      const NMITEMACTIVATE* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
      CloseEditors();
      int row = -1, column = -1;
      if (!CellAt(click->ptAction, &row, &column)) {
        Add();
        return true;
      }
      OpenEditor(row, column);
      return true;
    }
    case NM_RCLICK: {
      const NMITEMACTIVATE* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
      CloseEditors();
      int row = -1, column = -1;
      if (CellAt(click->ptAction, &row, &column)) {
        row_ = row;
        column_ = column;
      } else {
        row_ = column_ = -1;
      }
      POINT screen = click->ptAction;
      ClientToScreen(list_, &screen);
      ContextMenu(screen);
      return true;
    }
    case LVN_KEYDOWN:
      if (reinterpret_cast<const NMLVKEYDOWN*>(header)->wVKey == VK_DELETE) {
        DeleteSelected();
        return true;
      }
      return false;
    default:
      return false;
  }
}

void CStorageListCtrl::KeyboardMenu() {
  CloseEditors();
  int row = CListView(list_).Selected();
  POINT point = {4, 4};
  if (row >= 0) {
    RECT r = CellRect(row, 0);
    point = POINT{r.left + 4, r.bottom};
  }
  row_ = row;
  column_ = row >= 0 ? 0 : -1;
  ClientToScreen(list_, &point);
  ContextMenu(point);
}

void CStorageListCtrl::ContextMenu(POINT screen) {
  HMENU menu = CreatePopupMenu();
  if (!menu) return;
  bool selected = CListView(list_).Selected() >= 0;
  AppendMenuA(menu, MF_STRING, IDM_STORAGE_ADD, "ADD");
  AppendMenuA(menu, MF_STRING | (selected ? 0 : MF_GRAYED), IDM_STORAGE_DELETE, "DELETE");
  // The chosen command goes to the list's dialog as WM_COMMAND.
  TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, 0, GetParent(list_), nullptr);
  DestroyMenu(menu);
}

void CStorageListCtrl::OpenEditor(int row, int column) {
  row_ = row;
  column_ = column;
  if (column == kColType || column == kColDownload) {
    OpenCombo(row, column);
    return;
  }
  if (column == kColFile) {
    std::string chosen;
    if (ChooseFile(GetParent(list_), &chosen)) Commit(row, column, chosen);
    return;
  }
  if (!edit_.Create(list_)) return;
  SendMessageA(edit_.hwnd(), EM_LIMITTEXT, kStorageEditLimit, 0);
  HFONT font = reinterpret_cast<HFONT>(SendMessageA(list_, WM_GETFONT, 0, 0));
  editOpen_ = true;
  edit_.Open(CellRect(row, column), font, model_.CellText(row, column));
}

void CStorageListCtrl::OpenCombo(int row, int column) {
  RECT cell = CellRect(row, column);
  int height = cell.bottom - cell.top;
  if (!combo_) {
    combo_ = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST, 0, 0, 0, 0, list_,
                             nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!combo_) return;
    SendMessageA(combo_, WM_SETFONT, SendMessageA(list_, WM_GETFONT, 0, 0), FALSE);
  }
  CComboBox combo(combo_);
  combo.Clear();
  const std::string current = model_.CellText(row, column);
  for (const std::string& choice : CellChoices(column)) {
    int index = combo.Add(choice);
    if (choice == current) combo.SetCurSel(index);
  }
  comboOpen_ = true;
  SetWindowPos(combo_, HWND_TOP, cell.left, cell.top, cell.right - cell.left, height * (kComboDropRows + 1),
               SWP_SHOWWINDOW);
  SetFocus(combo_);
  SendMessageA(combo_, CB_SHOWDROPDOWN, TRUE, 0);
}

void CStorageListCtrl::CloseEditors() {
  if (editOpen_) CommitEdit();
  if (comboOpen_) CommitCombo();
}

void CStorageListCtrl::CommitEdit() {
  if (!editOpen_) return;
  editOpen_ = false;  // first: the message box below takes the focus from the editor
  std::string text = edit_.Text();
  edit_.Hide();
  Commit(row_, column_, text);
}

void CStorageListCtrl::CommitCombo() {
  if (!comboOpen_) return;
  comboOpen_ = false;
  CComboBox combo(combo_);
  int selected = combo.GetCurSel();
  std::string text = selected >= 0 ? combo.ItemText(selected) : model_.CellText(row_, column_);
  SendMessageA(combo_, CB_SHOWDROPDOWN, FALSE, 0);
  ShowWindow(combo_, SW_HIDE);
  Commit(row_, column_, text);
}

void CStorageListCtrl::Commit(int row, int column, const std::string& text) {
  CellCommit result = model_.Commit(row, column, text);
  if (result == kCellBadNumber) ShowMessage(kWrongNumber, MB_OK);
  // The cell shows the record again: the stored value, or the old one after a refusal.
  if (row >= 0 && row < model_.Count()) ShowRow(row);
  Edited(result == kCellStored);
}

void CStorageListCtrl::Add() {
  CloseEditors();
  if (!model_.Add()) {
    ShowMessage(kTooManyRegions, MB_OK);
    return;
  }
  SendMessageA(list_, LVM_SETITEMCOUNT, static_cast<WPARAM>(model_.Count()), LVSICF_NOSCROLL);
  Edited(true);
}

void CStorageListCtrl::DeleteSelected() {
  CloseEditors();
  int row = CListView(list_).Selected();
  if (model_.Delete(row)) {
    SendMessageA(list_, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&kNotSelected));
    SendMessageA(list_, LVM_SETITEMCOUNT, static_cast<WPARAM>(model_.Count()), LVSICF_NOSCROLL);
    InvalidateRect(list_, nullptr, TRUE);
    row_ = column_ = -1;
  }
  Edited(row >= 0);
}

void CStorageListCtrl::Edited(bool recordsChanged) {
  if (events_) events_->StorageEdited(recordsChanged);
}

bool CStorageListCtrl::OnHookedMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == InPlaceMessage() && lParam) {
    const InPlaceNotify* n = reinterpret_cast<const InPlaceNotify*>(lParam);
    result = 1;
    if (n->window != edit_.hwnd() || !editOpen_) return true;
    if (n->kind == kInPlaceKey && n->detail == VK_ESCAPE) {
      editOpen_ = false;  // Escape leaves the cell as it was
      return true;
    }
    CommitEdit();
    return true;
  }
  if (message == WM_COMMAND && combo_ && reinterpret_cast<HWND>(lParam) == combo_) {
    int code = HIWORD(wParam);
    if (code == CBN_SELENDOK || code == CBN_KILLFOCUS) CommitCombo();
    return true;
  }
  return false;
}

void CStorageListCtrl::OnUnhooked() {
  list_ = nullptr;
  combo_ = nullptr;
}

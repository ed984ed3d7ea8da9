#include "ui/controls/ListBoxEx.h"

#include <algorithm>

#include "ui/controls/BrowseDialogs.h"
#include "ui/controls/BrowseRules.h"
#include "ui/controls/ControlGeometry.h"
#include "ui/controls/ListBoxRules.h"
#include "ui/window/Controls.h"

namespace {
// Not 1 or 2: tests and screen readers look for OK and Cancel among all descendants.
const int kBrowseButtonId = 1999;

RECT ToRect(const Box& b) { return {b.left, b.top, b.right, b.bottom}; }

// Rows tall enough for the in-place editor, which is 4 pixels taller than the list's font.
void FitRowsToTheEditor(HWND list) {
  HDC dc = GetDC(list);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(list, WM_GETFONT, 0, 0)));
  TEXTMETRICA metrics = {};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(list, dc);
  SendMessageA(list, LB_SETITEMHEIGHT, 0, metrics.tmHeight + 4);
}
}  // namespace

void CListBoxEx::Attach(HWND listBox, unsigned options, int fileMode) {
  hwnd_ = listBox;
  options_ = options;
  fileMode_ = fileMode;
  // The in-place controls are children of the list: keep the list from painting over them.
  SetWindowLongPtrA(hwnd_, GWL_STYLE, GetWindowLongPtrA(hwnd_, GWL_STYLE) | WS_CLIPCHILDREN);
  FitRowsToTheEditor(hwnd_);
  Hook(hwnd_);
  MakeDragList(hwnd_);
}

int CListBoxEx::Count() const { return CListBox(hwnd_).Count(); }

int CListBoxEx::ItemCount() const {
  int count = Count();
  return count > 0 && Value(count - 1) == kPlaceholderValue ? count - 1 : count;
}

std::string CListBoxEx::Text(int index) const { return CListBox(hwnd_).ItemText(index); }

uint32_t CListBoxEx::Value(int index) const { return static_cast<uint32_t>(CListBox(hwnd_).ItemData(index)); }

void CListBoxEx::Insert(int index, const std::string& text, uint32_t value) {
  LRESULT at = SendMessageA(hwnd_, LB_INSERTSTRING, index, reinterpret_cast<LPARAM>(text.c_str()));
  if (at >= 0) SendMessageA(hwnd_, LB_SETITEMDATA, at, value);
}

int CListBoxEx::Add(const std::string& text, uint32_t value) {
  int at = ItemCount();
  Insert(at, text, value);
  return at;
}

void CListBoxEx::AddPlaceholder() {
  if (ItemCount() == Count()) Insert(-1, "", kPlaceholderValue);
}

bool CListBoxEx::Remove(int index) {
  if (index < 0 || index >= ItemCount()) return false;
  SendMessageA(hwnd_, LB_DELETESTRING, index, 0);
  int count = Count();
  if (count > 0) SetCurrent(std::min(index, count - 1));
  return true;
}

std::vector<std::string> CListBoxEx::Texts() const {
  std::vector<std::string> texts;
  int count = ItemCount();
  for (int i = 0; i < count; ++i) texts.push_back(Text(i));
  return texts;
}

int CListBoxEx::Current() const { return CListBox(hwnd_).GetCurSel(); }

void CListBoxEx::SetCurrent(int index) { CListBox(hwnd_).SetCurSel(index); }

bool CListBoxEx::BeginEdit(int index) {
  if (!editable_ || Editing() || !hwnd_) return false;
  if (!edit_.Create(hwnd_)) return false;
  bool withButton = (options_ & kListBrowseButton) != 0;
  if (withButton && !button_.Create(hwnd_, kBrowseButtonId)) return false;
  if (index < 0) return false;
  if (index >= ItemCount()) {
    index = ItemCount();
    Insert(index, "", 0);
  }
  SetCurrent(index);
  RECT item;
  if (SendMessageA(hwnd_, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item)) == LB_ERR) return false;
  editIndex_ = index;
  editOldText_ = Text(index);
  Box itemBox = {item.left, item.top, item.right, item.bottom};
  HFONT font = reinterpret_cast<HFONT>(SendMessageA(hwnd_, WM_GETFONT, 0, 0));
  if (withButton) button_.Open(ToRect(BrowseButtonBox(itemBox)), font);
  edit_.Open(ToRect(EditorBox(itemBox, withButton)), font, editOldText_);
  return true;
}

bool CListBoxEx::EndEdit(bool cancel) {
  if (!Editing()) return false;
  int index = editIndex_;
  editIndex_ = -1;  // first: hiding the editor moves the focus, which must end nothing
  std::string text = edit_.Text();
  edit_.Hide();
  button_.Hide();
  bool removed = false;
  switch (EndEditAction(text, editOldText_, cancel)) {
    case EditEnd::Keep:
      break;
    case EditEnd::Replace:
      ReplaceText(index, text);
      SetCurrent(index);
      break;
    case EditEnd::Remove:
      removed = Remove(index);
      break;
  }
  InvalidateRect(hwnd_, nullptr, TRUE);
  return removed;
}

void CListBoxEx::MoveUp(int index) {
  int to = MoveUpTarget(index, ItemCount());
  if (to < 0) return;
  Swap(index, to);
  SetCurrent(to);
}

void CListBoxEx::MoveDown(int index) {
  int to = MoveDownTarget(index, ItemCount());
  if (to < 0) return;
  Swap(index, to);
  SetCurrent(to);
}

void CListBoxEx::Swap(int a, int b) {
  int count = Count();
  if (a == b || a < 0 || b < 0 || a >= count || b >= count) return;
  int low = std::min(a, b), high = std::max(a, b);
  std::string lowText = Text(low), highText = Text(high);
  uint32_t lowValue = Value(low), highValue = Value(high);
  SendMessageA(hwnd_, WM_SETREDRAW, FALSE, 0);
  SendMessageA(hwnd_, LB_DELETESTRING, high, 0);
  SendMessageA(hwnd_, LB_DELETESTRING, low, 0);
  Insert(low, highText, highValue);
  Insert(high, lowText, lowValue);
  SendMessageA(hwnd_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(hwnd_, nullptr, TRUE);
}

void CListBoxEx::ReplaceText(int index, const std::string& text) {
  if (index < 0 || index >= Count()) return;
  uint32_t value = Value(index);
  bool selected = Current() == index;
  SendMessageA(hwnd_, LB_DELETESTRING, index, 0);
  Insert(index, text, value);
  if (selected) SetCurrent(index);
}

void CListBoxEx::DrawItem(const DRAWITEMSTRUCT& item) {
  HDC dc = item.hDC;
  RECT box = item.rcItem;
  if (static_cast<int>(item.itemID) < 0) {
    if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &box);
    return;
  }
  bool selected = (item.itemState & ODS_SELECTED) != 0;
  FillRect(dc, &box, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  int index = static_cast<int>(item.itemID);
  bool placeholder = Value(index) == kPlaceholderValue;
  std::string text = placeholder ? std::string(kPlaceholderText) : Text(index);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : placeholder ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
  RECT textBox = box;
  textBox.left += 4;
  DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &textBox,
            DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &box);
}

UINT CListBoxEx::DragListMessage() {
  static const UINT message = RegisterWindowMessageA("commctrl_DragListMsg");
  return message;
}

LRESULT CListBoxEx::OnDragList(const DRAGLISTINFO& info) {
  HWND parent = GetParent(hwnd_);
  switch (info.uNotification) {
    case DL_BEGINDRAG: {
      if (Editing() || !reorderable_) return FALSE;
      dragFrom_ = LBItemFromPt(hwnd_, info.ptCursor, FALSE);
      return dragFrom_ >= 0 && dragFrom_ < ItemCount();
    }
    case DL_DRAGGING: {
      int at = LBItemFromPt(hwnd_, info.ptCursor, TRUE);
      DrawInsert(parent, hwnd_, at);
      return at >= 0 ? DL_MOVECURSOR : DL_STOPCURSOR;
    }
    case DL_DROPPED: {
      DrawInsert(parent, hwnd_, -1);
      int from = dragFrom_;
      dragFrom_ = -1;
      int before = LBItemFromPt(hwnd_, info.ptCursor, FALSE);
      if (before < 0) {
        // Below the last row but inside the list: past the last item; outside it: nothing.
        POINT point = info.ptCursor;
        ScreenToClient(hwnd_, &point);
        RECT client;
        GetClientRect(hwnd_, &client);
        if (!PtInRect(&client, point)) return 0;
      }
      int count = ItemCount();
      if (before < 0 || before > count) before = count;
      int to = DropIndex(from, before, count);
      if (to < 0) return 0;
      std::string text = Text(from);
      uint32_t value = Value(from);
      SendMessageA(hwnd_, WM_SETREDRAW, FALSE, 0);
      SendMessageA(hwnd_, LB_DELETESTRING, from, 0);
      Insert(to, text, value);
      SendMessageA(hwnd_, WM_SETREDRAW, TRUE, 0);
      SetCurrent(to);
      InvalidateRect(hwnd_, nullptr, TRUE);
      return 0;
    }
    case DL_CANCELDRAG:
      DrawInsert(parent, hwnd_, -1);
      dragFrom_ = -1;
      return 0;
  }
  return 0;
}

bool CListBoxEx::OnKey(unsigned vk) {
  switch (ListKeyAction(vk, GetKeyState(VK_CONTROL) < 0)) {
    case ListKey::Edit:
      BeginEdit(Current());
      return true;
    case ListKey::Remove:
      Remove(Current());
      return true;
    case ListKey::MoveUp:
      MoveUp(Current());
      return true;
    case ListKey::MoveDown:
      MoveDown(Current());
      return true;
    case ListKey::None:
      break;
  }
  return false;
}

LRESULT CListBoxEx::OnInPlace(const InPlaceNotify& record) {
  if (!Editing()) return 0;
  HWND focus = record.kind == kInPlaceLostFocus ? reinterpret_cast<HWND>(record.detail) : nullptr;
  bool focusStays = browsing_ || (focus && (focus == edit_.hwnd() || focus == button_.hwnd()));
  switch (AnswerInPlace(record.kind, static_cast<unsigned>(record.detail), focusStays)) {
    case InPlaceAnswer::Accept:
      EndEdit(false);
      return 1;
    case InPlaceAnswer::Cancel:
      EndEdit(true);
      return 1;
    case InPlaceAnswer::Browse:
      Browse();
      return 0;
    case InPlaceAnswer::None:
      break;
  }
  return 0;
}

void CListBoxEx::Browse() {
  browsing_ = true;
  std::string chosen;
  HWND owner = GetAncestor(hwnd_, GA_ROOT);
  if (fileMode_ == 1) {
    if (ChooseFile(owner, &chosen)) edit_.SetText(chosen);
  } else {
    if (ChooseFolder(owner, FolderStartPath(edit_.Text()), &chosen)) edit_.SetText(ChosenFolderText(chosen));
  }
  browsing_ = false;
  if (Editing()) SetFocus(edit_.hwnd());
}

bool CListBoxEx::OnHookedMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == InPlaceMessage() && lParam) {
    result = OnInPlace(*reinterpret_cast<InPlaceNotify*>(lParam));
    return true;
  }
  switch (message) {
    case WM_KEYDOWN:
      return !Editing() && OnKey(static_cast<unsigned>(wParam));
    case WM_COMMAND:
      if (LOWORD(wParam) == kBrowseButtonId && HIWORD(wParam) == BN_CLICKED &&
          reinterpret_cast<HWND>(lParam) == button_.hwnd()) {
        button_.Clicked();
        return true;
      }
      return false;
    case WM_VSCROLL:
    case WM_MOUSEWHEEL:
      // Scrolling would leave the editor over another row: the edit ends first.
      EndEdit(false);
      return false;
    default:
      return false;
  }
}

#include "ui/controls/SpListCtrl.h"

#include <commctrl.h>

#include "ui/controls/ControlGeometry.h"

void CSpListCtrl::Attach(HWND listView) {
  hwnd_ = listView;
  marked_ = -1;
  SendMessageA(hwnd_, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
}

void CSpListCtrl::SetColumns(const SpColumn* columns, int count) {
  while (SendMessageA(hwnd_, LVM_DELETECOLUMN, 0, 0)) {
  }
  RECT client;
  GetClientRect(hwnd_, &client);
  for (int i = 0; i < count; ++i) {
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    column.pszText = const_cast<char*>(columns[i].caption);
    column.cx = ColumnWidth(client.right - client.left, columns[i].numerator, columns[i].denominator);
    column.iSubItem = i;
    SendMessageA(hwnd_, LVM_INSERTCOLUMNA, i, reinterpret_cast<LPARAM>(&column));
  }
  columns_ = count;
}

int CSpListCtrl::RowCount() const { return static_cast<int>(SendMessageA(hwnd_, LVM_GETITEMCOUNT, 0, 0)); }

int CSpListCtrl::AddRow(const std::vector<std::string>& texts, LPARAM value) {
  LVITEMA item = {};
  item.mask = LVIF_TEXT | LVIF_PARAM;
  item.iItem = RowCount();
  item.pszText = const_cast<char*>(texts.empty() ? "" : texts[0].c_str());
  item.lParam = value;
  int row = static_cast<int>(SendMessageA(hwnd_, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
  if (row < 0) return row;
  for (size_t column = 1; column < texts.size() && static_cast<int>(column) < columns_; ++column) {
    LVITEMA sub = {};
    sub.iSubItem = static_cast<int>(column);
    sub.pszText = const_cast<char*>(texts[column].c_str());
    SendMessageA(hwnd_, LVM_SETITEMTEXTA, row, reinterpret_cast<LPARAM>(&sub));
  }
  return row;
}

void CSpListCtrl::Clear() {
  SendMessageA(hwnd_, LVM_DELETEALLITEMS, 0, 0);
  marked_ = -1;
}

std::string CSpListCtrl::Text(int row, int column) const {
  // Grow the buffer until the text fits: the list view cuts a text at the buffer's size.
  for (size_t size = 256;; size *= 4) {
    std::string text(size, '\0');
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = &text[0];
    item.cchTextMax = static_cast<int>(size);
    LRESULT length = SendMessageA(hwnd_, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
    if (length < 0) return std::string();
    if (static_cast<size_t>(length) + 1 < size || size >= (1u << 20)) {
      text.resize(static_cast<size_t>(length) < size ? static_cast<size_t>(length) : size - 1);
      return text;
    }
  }
}

LPARAM CSpListCtrl::Value(int row) const {
  LVITEMA item = {};
  item.mask = LVIF_PARAM;
  item.iItem = row;
  if (!SendMessageA(hwnd_, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item))) return 0;
  return item.lParam;
}

void CSpListCtrl::SetMarked(int row) {
  marked_ = row >= 0 && row < RowCount() ? row : -1;
  InvalidateRect(hwnd_, nullptr, TRUE);
}

int CSpListCtrl::RowAt(POINT point) const {
  LVHITTESTINFO hit = {};
  hit.pt = point;
  int row = static_cast<int>(SendMessageA(hwnd_, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
  return row >= 0 && (hit.flags & LVHT_ONITEM) ? row : -1;
}

void CSpListCtrl::DrawItem(const DRAWITEMSTRUCT& item) {
  int row = static_cast<int>(item.itemID);
  if (row < 0) return;
  HDC dc = item.hDC;
  bool marked = row == marked_;
  RECT box = item.rcItem;
  FillRect(dc, &box, GetSysColorBrush(marked ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(marked ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  int left = box.left;
  for (int column = 0; column < columns_; ++column) {
    int width = static_cast<int>(SendMessageA(hwnd_, LVM_GETCOLUMNWIDTH, column, 0));
    RECT cell = {left + 4, box.top, left + width - 2, box.bottom};
    std::string text = Text(row, column);
    // Texts may carry tab characters (a driver marked as not ready); they show as blanks.
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &cell,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS | DT_EXPANDTABS);
    left += width;
  }
  if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &box);
}

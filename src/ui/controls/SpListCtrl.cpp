#include "ui/controls/SpListCtrl.h"

#include <commctrl.h>

#include "ui/controls/ControlGeometry.h"
#include "ui/window/Controls.h"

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
  CListView view(hwnd_);
  for (int i = 0; i < count; ++i)
    view.InsertColumn(i, columns[i].caption,
                      ColumnWidth(client.right - client.left, columns[i].numerator, columns[i].denominator));
  columns_ = count;
}

int CSpListCtrl::RowCount() const { return CListView(hwnd_).Count(); }

int CSpListCtrl::AddRow(const std::vector<std::string>& texts, LPARAM value) {
  CListView view(hwnd_);
  int row = view.InsertItem(RowCount(), texts.empty() ? std::string() : texts[0], value);
  if (row < 0) return row;
  for (size_t column = 1; column < texts.size() && static_cast<int>(column) < columns_; ++column)
    view.SetItemText(row, static_cast<int>(column), texts[column]);
  return row;
}

void CSpListCtrl::Clear() {
  SendMessageA(hwnd_, LVM_DELETEALLITEMS, 0, 0);
  marked_ = -1;
}

std::string CSpListCtrl::Text(int row, int column) const { return CListView(hwnd_).ItemText(row, column); }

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

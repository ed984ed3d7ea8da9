// A report list with full-row selection whose columns take fractions of the list's width, rows with
// texts and an item value, and one marked row (-1 for none) drawn highlighted. The list view comes
// from a template with LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_SINGLESEL; its dialog forwards
// WM_DRAWITEM to DrawItem.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

struct SpColumn {
  const char* caption;
  int numerator, denominator;  // the share of the list's client width
};

class CSpListCtrl {
 public:
  void Attach(HWND listView);
  HWND hwnd() const { return hwnd_; }
  void SetColumns(const SpColumn* columns, int count);

  int RowCount() const;
  // Appends a row with a text per column (missing texts stay empty); its index.
  int AddRow(const std::vector<std::string>& texts, LPARAM value);
  void Clear();
  std::string Text(int row, int column) const;
  LPARAM Value(int row) const;

  int Marked() const { return marked_; }
  void SetMarked(int row);
  // The row under a point in the list's client coordinates, or -1.
  int RowAt(POINT point) const;

  void DrawItem(const DRAWITEMSTRUCT& item);

 private:
  HWND hwnd_ = nullptr;
  int columns_ = 0;
  int marked_ = -1;
};

// Small wrappers of the standard controls: each is a window handle with the control's messages.
// Indices are those of the control; -1 means "none" where the control says so.
#pragma once
#include <windows.h>

#include <string>

#include "ui/window/Window.h"

// A push button, check box or three-state box.
class CButton : public CWindow {
 public:
  using CWindow::CWindow;
  int GetCheck() const;            // 0 unchecked, 1 checked, 2 indeterminate
  void SetCheck(int state) const;  // 0, 1 or 2
  // Makes a check box an automatic three-state box (true) or an automatic two-state box (false).
  void SetThreeState(bool threeState) const;
};

class CComboBox : public CWindow {
 public:
  using CWindow::CWindow;
  void Clear() const;
  int Add(const std::string& text) const;              // the new item's index
  int Insert(int at, const std::string& text) const;   // at -1 appends
  int Count() const;
  int GetCurSel() const;                               // -1 when nothing is selected
  void SetCurSel(int index) const;                     // -1 clears the selection
  std::string ItemText(int index) const;               // "" for an index out of range
};

class CEdit : public CWindow {
 public:
  using CWindow::CWindow;
  void SetReadOnly(bool readOnly) const;
  void SelectAll() const;
  void SetLimit(int characters) const;
};

class CListBox : public CWindow {
 public:
  using CWindow::CWindow;
  int Count() const;
  int Add(const std::string& text) const;
  int Insert(int at, const std::string& text) const;
  void Delete(int index) const;
  std::string ItemText(int index) const;
  int GetCurSel() const;
  void SetCurSel(int index) const;
  LPARAM ItemData(int index) const;
  void SetItemData(int index, LPARAM data) const;
  void Clear() const;
};

// A report-view list: items are rows, sub-items columns.
class CListView : public CWindow {
 public:
  using CWindow::CWindow;
  int Count() const;
  // The new row's index, or -1; value is the row's item data.
  int InsertItem(int at, const std::string& text, LPARAM value = 0) const;
  void SetItemText(int item, int sub, const std::string& text) const;
  // A text longer than 1 MB comes back cut to its first 1 MB less one character.
  std::string ItemText(int item, int sub) const;
  void DeleteItem(int item) const;
  void DeleteAll() const;
  int InsertColumn(int at, const std::string& caption, int width) const;
  int Selected() const;             // the first selected row, or -1
  void Select(int item) const;      // selects and focuses the row, clearing other selections
};

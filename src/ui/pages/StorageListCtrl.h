// CStorageListCtrl: the simulator memory map of the debug page as a report list (grid lines, full-row
// selection, five centred columns) over the list view of the panel's template, which holds no texts
// of its own (LVS_OWNERDATA): it draws the records of the model, so a reload is one count. A double-click opens
// an in-place editor on the cell (a drop-down list for Type and Download?, an edit box for Start
// Address and Size, the file dialog for Load File) or, outside any cell, adds a region; a
// right-click offers ADD and DELETE, whose commands go to the panel (IDM_STORAGE_ADD,
// IDM_STORAGE_DELETE). The records and their rules are StorageModel's.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <string>

#include <vector>

#include "ui/controls/InPlaceEdit.h"
#include "ui/pages/DebugLogic.h"
#include "ui/window/Subclass.h"

class CStorageListCtrl : private CSubclass {
 public:
  // Told after every edit of the list; recordsChanged when the records (and so SfMem) changed.
  class Events {
   public:
    virtual void StorageEdited(bool recordsChanged) = 0;

   protected:
    ~Events() = default;
  };

  CStorageListCtrl() = default;
  // Unhooks the list before its in-place editor goes, as the editor's end reports to the list.
  ~CStorageListCtrl() { Unhook(); }

  // Takes over the list view: styles, columns, and the messages of its in-place editors.
  void Attach(HWND listView, Events* events);
  HWND hwnd() const { return list_; }

  // Clears the records and rows, then fills them from SfMem (null: absent).
  void Reload(const char* sfMem);
  std::string SfMem() const { return model_.SfMem(); }
  int Count() const { return model_.Count(); }

  // The list's WM_NOTIFY, forwarded by its dialog; true when handled.
  bool OnNotify(NMHDR* header);
  // WM_CONTEXTMENU of the list from the keyboard (a mouse click comes as NM_RCLICK): the menu at
  // the selected row, or at the list's corner.
  void KeyboardMenu();
  // ADD: appends the default region, or shows "Too much definitions of storage, please merge
  // them!" at 32 rows or more.
  void Add();
  // DELETE: removes the selected row; nothing without a selection.
  void DeleteSelected();
  // Closes an open in-place editor, committing its text.
  void CloseEditors();

 private:
  bool OnHookedMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void OnUnhooked() override;
  void ShowRow(int row);
  bool GiveText(NMLVDISPINFOA* info) const;
  bool CellAt(POINT point, int* row, int* column) const;
  RECT CellRect(int row, int column) const;
  void OpenEditor(int row, int column);
  void OpenCombo(int row, int column);
  void CommitEdit();
  void CommitCombo();
  void Commit(int row, int column, const std::string& text);
  void ContextMenu(POINT screen);
  void Edited(bool recordsChanged);

  HWND list_ = nullptr;
  Events* events_ = nullptr;
  StorageModel model_;
  CInPlaceEdit edit_;
  HWND combo_ = nullptr;
  bool editOpen_ = false, comboOpen_ = false;
  int row_ = -1, column_ = -1;  // the current cell
};

// An owner-drawn list box of texts with 32-bit item values: edited in place (F2, the tool strip's
// New, or the placeholder row), rows removed with Delete, moved with Ctrl+arrow keys, the tool
// strip or drag and drop. The list box comes from a dialog template with LBS_OWNERDRAWFIXED |
// LBS_HASSTRINGS; the dialog forwards WM_DRAWITEM and the drag-list message to it.
#pragma once
#include <windows.h>

#include <commctrl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ui/controls/InPlaceButton.h"
#include "ui/controls/InPlaceEdit.h"
#include "ui/controls/InPlaceNotify.h"
#include "ui/window/Subclass.h"

// Options of the list box object (kept in the object, never in the window style, where 0x4000 is
// LBS_NOSEL).
constexpr unsigned kListBrowseButton = 0x4000;  // the editor is accompanied by a browse button

class CListBoxEx : private CSubclass {
 public:
  CListBoxEx() = default;
  // Unhooks the list before the in-place controls go, as their end reports to the list.
  ~CListBoxEx() { Unhook(); }

  // Takes over the list box: its keys, the in-place controls' records, drag and drop. Sets the rows'
  // height from the list's current font so that the editor fits a row.
  // fileMode: 0 the browse button chooses folders, 1 files.
  void Attach(HWND listBox, unsigned options, int fileMode);
  HWND hwnd() const { return hwnd_; }
  void AllowEditing(bool allowed) { editable_ = allowed; }
  void AllowReordering(bool allowed) { reorderable_ = allowed; }

  // Items. Count counts every row, ItemCount the rows before the placeholder.
  int Count() const;
  int ItemCount() const;
  std::string Text(int index) const;
  uint32_t Value(int index) const;
  int Add(const std::string& text, uint32_t value = 0);
  void AddPlaceholder();
  // False when index is not an item's (the placeholder included).
  bool Remove(int index);
  // The texts of the items, placeholder excluded.
  std::vector<std::string> Texts() const;
  int Current() const;
  void SetCurrent(int index);

  // Starts editing index when editing is allowed and no edit runs; an index at or past the
  // placeholder (or the end) first adds a new empty item. False when no edit started.
  bool BeginEdit(int index);
  // Hides the editor and applies its text (ListBoxRules: EndEditAction); true when that removed the
  // edited row.
  bool EndEdit(bool cancel);
  bool Editing() const { return editIndex_ >= 0; }
  HWND Editor() const { return edit_.hwnd(); }
  HWND BrowseButton() const { return button_.hwnd(); }

  void MoveUp(int index);
  void MoveDown(int index);
  // Exchanges the texts and values of two rows, redrawing once.
  void Swap(int a, int b);
  // The row's text becomes text; its value stays.
  void ReplaceText(int index, const std::string& text);

  // For the owner dialog.
  void DrawItem(const DRAWITEMSTRUCT& item);
  static UINT DragListMessage();
  LRESULT OnDragList(const DRAGLISTINFO& info);

 private:
  bool OnHookedMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void OnUnhooked() override { hwnd_ = nullptr; }
  bool OnKey(unsigned vk);
  LRESULT OnInPlace(const InPlaceNotify& record);
  void Browse();
  void Insert(int index, const std::string& text, uint32_t value);

  HWND hwnd_ = nullptr;
  unsigned options_ = 0;
  int fileMode_ = 0;
  bool editable_ = true;
  bool reorderable_ = true;
  int editIndex_ = -1;
  std::string editOldText_;
  bool browsing_ = false;
  int dragFrom_ = -1;
  CInPlaceEdit edit_;
  CInPlaceButton button_;
};

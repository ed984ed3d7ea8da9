// The caption strip above a CListBoxEx turned into a tool strip: the caption on the left, four
// buttons New, Delete, Move Up and Move Down on the right (geometry in ControlGeometry.h), each with
// its name as tool tip. Pressing and releasing on the same button acts on the list. A button is
// drawn pressed while the mouse holds it and raised while the mouse is over it.
#pragma once
#include <windows.h>

#include "ui/window/Subclass.h"

class CListBoxEx;

enum ToolButton { kToolNew = 0, kToolDelete = 1, kToolMoveUp = 2, kToolMoveDown = 3 };

class CListToolBar : private CSubclass {
 public:
  CListToolBar() = default;
  ~CListToolBar();

  // Takes over the strip (a static control whose text is the caption) for list.
  void Attach(HWND strip, CListBoxEx* list);
  HWND hwnd() const { return hwnd_; }
  HWND ToolTips() const { return tips_; }
  // What a button does: New begins an edit past the last item, Delete removes the selected item and
  // gives the list the focus, Move Up and Move Down move the selected item. A running edit ends
  // first: Delete cancels it, the others accept it.
  void Act(int button);

 private:
  bool OnHookedMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void OnUnhooked() override { hwnd_ = nullptr; }
  void Paint(HDC dc);
  int ButtonAt(LPARAM point) const;
  void SetHot(int button);

  HWND hwnd_ = nullptr;
  HWND tips_ = nullptr;
  HBITMAP pictures_ = nullptr;
  CListBoxEx* list_ = nullptr;
  int pressed_ = -1;
  int hot_ = -1;
};

// The four 20 by 20 pictures side by side on the button face colour, drawn at run time.
HBITMAP CreateToolPictures(HDC reference);

// The list box's in-place editor: an edit control over the edited row. Enter and Escape send the
// owner kind 1 with the key; losing the focus while visible sends kind 3 with the window that
// takes it. Created on first use, destroyed with the object.
#pragma once
#include <windows.h>

#include <string>

#include "ui/controls/InPlaceChild.h"

class CInPlaceEdit : public CInPlaceChild {
 public:
  CInPlaceEdit() : CInPlaceChild(true) {}

  // A hidden child of owner, which receives the records; false when the window cannot be made.
  bool Create(HWND owner);
  std::string Text() const;
  // Places the editor at box (owner's client coordinates) in font, shows text with a left margin of
  // 2, selects all of it and takes the focus.
  void Open(const RECT& box, HFONT font, const std::string& text);
  void SetText(const std::string& text);
};

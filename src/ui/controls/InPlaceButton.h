// The browse button beside the in-place editor, captioned "...". A click sends the owner kind 2
// while the button marks itself as clicking, so that the focus the click's dialog takes away is not
// reported; Escape sends kind 1; any other loss of focus sends kind 3.
#pragma once
#include <windows.h>

#include "ui/controls/InPlaceChild.h"

class CInPlaceButton : public CInPlaceChild {
 public:
  CInPlaceButton() : CInPlaceChild(false) {}

  // A hidden child of owner, which receives the records and the button's WM_COMMAND.
  bool Create(HWND owner, int id);
  void Open(const RECT& box, HFONT font);
  // The owner calls this for the button's BN_CLICKED.
  void Clicked();
};

#include "ui/controls/InPlaceButton.h"

#include "ui/controls/ListBoxRules.h"

bool CInPlaceButton::Create(HWND owner, int id) {
  return CInPlaceChild::Create(owner, "BUTTON", "...", WS_CHILD | BS_PUSHBUTTON, id);
}

void CInPlaceButton::Open(const RECT& box, HFONT font) {
  SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  SetWindowPos(hwnd_, HWND_TOP, box.left, box.top, box.right - box.left, box.bottom - box.top, SWP_SHOWWINDOW);
}

void CInPlaceButton::Clicked() {
  quietFocusLoss_ = true;
  Notify(kInPlaceBrowse, 0);
  quietFocusLoss_ = false;
}

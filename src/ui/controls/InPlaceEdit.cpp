#include "ui/controls/InPlaceEdit.h"

#include "ui/window/Window.h"

bool CInPlaceEdit::Create(HWND owner) {
  return CInPlaceChild::Create(owner, "EDIT", "", WS_CHILD | WS_BORDER | ES_AUTOHSCROLL | ES_LEFT, 0);
}

std::string CInPlaceEdit::Text() const { return CWindow(hwnd_).GetText(); }

void CInPlaceEdit::Open(const RECT& box, HFONT font, const std::string& text) {
  SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  SendMessageA(hwnd_, EM_SETMARGINS, EC_LEFTMARGIN, MAKELPARAM(2, 0));
  SetWindowPos(hwnd_, HWND_TOP, box.left, box.top, box.right - box.left, box.bottom - box.top, SWP_SHOWWINDOW);
  SetText(text);
  SetFocus(hwnd_);
}

void CInPlaceEdit::SetText(const std::string& text) {
  SetWindowTextA(hwnd_, text.c_str());
  SendMessageA(hwnd_, EM_SETSEL, 0, -1);
}

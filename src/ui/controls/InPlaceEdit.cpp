#include "ui/controls/InPlaceEdit.h"

#include <commctrl.h>

#include "ui/controls/InPlaceNotify.h"
#include "ui/controls/ListBoxRules.h"
#include "ui/window/Window.h"

CInPlaceEdit::~CInPlaceEdit() {
  if (hwnd_ && IsWindow(hwnd_)) DestroyWindow(hwnd_);
}

bool CInPlaceEdit::Create(HWND owner) {
  if (hwnd_) return true;
  owner_ = owner;
  hwnd_ = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_BORDER | ES_AUTOHSCROLL | ES_LEFT, 0, 0, 0, 0, owner,
                          nullptr, GetModuleHandleA(nullptr), nullptr);
  if (!hwnd_) return false;
  SetWindowSubclass(hwnd_, Proc, 1, reinterpret_cast<DWORD_PTR>(this));
  return true;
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

void CInPlaceEdit::Hide() {
  if (hwnd_) ShowWindow(hwnd_, SW_HIDE);
}

void CInPlaceEdit::Notify(int kind, WPARAM detail) {
  if (!SendInPlaceNotify(owner_, hwnd_, kind, detail)) return;
  Hide();
  // After a key the focus goes back to the list; a lost focus already went where the user sent it.
  if (kind == kInPlaceKey) SetFocus(owner_);
}

LRESULT CALLBACK CInPlaceEdit::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR selfData) {
  CInPlaceEdit* self = reinterpret_cast<CInPlaceEdit*>(selfData);
  switch (message) {
    case WM_GETDLGCODE:
      return DLGC_WANTALLKEYS | DefSubclassProc(window, message, wParam, lParam);
    case WM_KEYDOWN:
      if (wParam == VK_RETURN || wParam == VK_ESCAPE) {
        self->Notify(kInPlaceKey, wParam);
        return 0;
      }
      break;
    case WM_CHAR:
      if (wParam == '\r' || wParam == 27) return 0;  // handled as keys; no beep
      break;
    case WM_KILLFOCUS:
      if (IsWindowVisible(window)) self->Notify(kInPlaceLostFocus, wParam);
      break;
    case WM_NCDESTROY:
      RemoveWindowSubclass(window, Proc, 1);
      self->hwnd_ = nullptr;
      break;
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

#include "ui/controls/InPlaceButton.h"

#include <commctrl.h>

#include "ui/controls/InPlaceNotify.h"
#include "ui/controls/ListBoxRules.h"

CInPlaceButton::~CInPlaceButton() {
  if (hwnd_ && IsWindow(hwnd_)) DestroyWindow(hwnd_);
}

bool CInPlaceButton::Create(HWND owner, int id) {
  if (hwnd_) return true;
  owner_ = owner;
  hwnd_ = CreateWindowExA(0, "BUTTON", "...", WS_CHILD | BS_PUSHBUTTON, 0, 0, 0, 0, owner,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
  if (!hwnd_) return false;
  SetWindowSubclass(hwnd_, Proc, 1, reinterpret_cast<DWORD_PTR>(this));
  return true;
}

void CInPlaceButton::Open(const RECT& box, HFONT font) {
  SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  SetWindowPos(hwnd_, HWND_TOP, box.left, box.top, box.right - box.left, box.bottom - box.top, SWP_SHOWWINDOW);
}

void CInPlaceButton::Hide() {
  if (hwnd_) ShowWindow(hwnd_, SW_HIDE);
}

void CInPlaceButton::Clicked() {
  clicking_ = true;
  Notify(kInPlaceBrowse, 0);
  clicking_ = false;
}

void CInPlaceButton::Notify(int kind, WPARAM detail) {
  if (!SendInPlaceNotify(owner_, hwnd_, kind, detail)) return;
  Hide();
  if (kind == kInPlaceKey) SetFocus(owner_);
}

LRESULT CALLBACK CInPlaceButton::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR selfData) {
  CInPlaceButton* self = reinterpret_cast<CInPlaceButton*>(selfData);
  switch (message) {
    case WM_GETDLGCODE:
      return DLGC_WANTALLKEYS | DefSubclassProc(window, message, wParam, lParam);
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE) {
        self->Notify(kInPlaceKey, wParam);
        return 0;
      }
      break;
    case WM_KILLFOCUS:
      if (!self->clicking_ && IsWindowVisible(window)) self->Notify(kInPlaceLostFocus, wParam);
      break;
    case WM_NCDESTROY:
      RemoveWindowSubclass(window, Proc, 1);
      self->hwnd_ = nullptr;
      break;
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

#include "ui/controls/InPlaceChild.h"

#include <commctrl.h>

#include "ui/controls/InPlaceNotify.h"
#include "ui/controls/ListBoxRules.h"

CInPlaceChild::~CInPlaceChild() {
  if (hwnd_ && IsWindow(hwnd_)) DestroyWindow(hwnd_);
}

bool CInPlaceChild::Create(HWND owner, const char* windowClass, const char* text, DWORD style, int id) {
  if (hwnd_) return true;
  owner_ = owner;
  hwnd_ = CreateWindowExA(0, windowClass, text, style, 0, 0, 0, 0, owner,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
  if (!hwnd_) return false;
  SetWindowSubclass(hwnd_, Proc, 1, reinterpret_cast<DWORD_PTR>(this));
  return true;
}

void CInPlaceChild::Hide() {
  if (hwnd_) ShowWindow(hwnd_, SW_HIDE);
}

void CInPlaceChild::Notify(int kind, WPARAM detail) {
  if (!SendInPlaceNotify(owner_, hwnd_, kind, detail)) return;
  Hide();
  if (kind == kInPlaceKey) SetFocus(owner_);
}

LRESULT CALLBACK CInPlaceChild::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                     DWORD_PTR selfData) {
  CInPlaceChild* self = reinterpret_cast<CInPlaceChild*>(selfData);
  switch (message) {
    case WM_GETDLGCODE:
      return DLGC_WANTALLKEYS | DefSubclassProc(window, message, wParam, lParam);
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE || (self->enterIsKey_ && wParam == VK_RETURN)) {
        self->Notify(kInPlaceKey, wParam);
        return 0;
      }
      break;
    case WM_CHAR:
      if (self->enterIsKey_ && (wParam == '\r' || wParam == 27)) return 0;  // handled as keys; no beep
      break;
    case WM_KILLFOCUS:
      if (!self->quietFocusLoss_ && IsWindowVisible(window)) self->Notify(kInPlaceLostFocus, wParam);
      break;
    case WM_NCDESTROY:
      RemoveWindowSubclass(window, Proc, 1);
      self->hwnd_ = nullptr;
      break;
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

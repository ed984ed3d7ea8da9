#include "ui/controls/InPlaceChild.h"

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
  Hook(hwnd_);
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

bool CInPlaceChild::OnHookedMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_GETDLGCODE:
      result = DLGC_WANTALLKEYS | PassOn(window, message, wParam, lParam);
      return true;
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE || (enterIsKey_ && wParam == VK_RETURN)) {
        Notify(kInPlaceKey, wParam);
        return true;
      }
      return false;
    case WM_CHAR:
      return enterIsKey_ && (wParam == '\r' || wParam == 27);  // handled as keys; no beep
    case WM_KILLFOCUS:
      if (!quietFocusLoss_ && IsWindowVisible(window)) Notify(kInPlaceLostFocus, wParam);
      return false;
    default:
      return false;
  }
}

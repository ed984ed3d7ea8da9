#include "SheetButtons.h"

#include <commctrl.h>
#include <prsht.h>

namespace {

// One watch at a time: the settings command opens one sheet.
HWND gOwner = nullptr;
SheetEnd gLast = SheetEnd::kUnknown;

bool IsWatchedSheet(HWND window) {
  return window && GetWindow(window, GW_OWNER) == gOwner && FindWindowExA(window, nullptr, WC_TABCONTROLA, nullptr);
}

// OK and Cancel reach the sheet as WM_COMMAND with their ids (mouse, keyboard, the title bar's
// close button) or as PSM_PRESSBUTTON, sent or posted.
void Observe(HWND window, UINT message, WPARAM wParam) {
  SheetEnd end = SheetEnd::kUnknown;
  if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
    if (LOWORD(wParam) == IDOK) end = SheetEnd::kOk;
    if (LOWORD(wParam) == IDCANCEL) end = SheetEnd::kCancel;
  } else if (message == PSM_PRESSBUTTON) {
    if (wParam == PSBTN_OK) end = SheetEnd::kOk;
    if (wParam == PSBTN_CANCEL) end = SheetEnd::kCancel;
  }
  if (end != SheetEnd::kUnknown && IsWatchedSheet(window)) gLast = end;
}

LRESULT CALLBACK WatchSent(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION) {
    const CWPSTRUCT* m = reinterpret_cast<const CWPSTRUCT*>(lParam);
    Observe(m->hwnd, m->message, m->wParam);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK WatchPosted(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HC_ACTION && wParam == PM_REMOVE) {
    const MSG* m = reinterpret_cast<const MSG*>(lParam);
    Observe(m->hwnd, m->message, m->wParam);
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

SheetButtonWatch::SheetButtonWatch(HWND owner) {
  gOwner = owner;
  gLast = SheetEnd::kUnknown;
  sent_ = SetWindowsHookExA(WH_CALLWNDPROC, WatchSent, nullptr, GetCurrentThreadId());
  posted_ = SetWindowsHookExA(WH_GETMESSAGE, WatchPosted, nullptr, GetCurrentThreadId());
}

SheetButtonWatch::~SheetButtonWatch() {
  if (sent_) UnhookWindowsHookEx(sent_);
  if (posted_) UnhookWindowsHookEx(posted_);
  gOwner = nullptr;
}

SheetEnd SheetButtonWatch::Last() const { return gLast; }

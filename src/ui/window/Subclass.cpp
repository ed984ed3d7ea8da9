#include "ui/window/Subclass.h"

#include <commctrl.h>

#include "ui/window/CatchAll.h"

CSubclass::~CSubclass() { Unhook(); }

bool CSubclass::Hook(HWND window) {
  Unhook();
  if (!window || !SetWindowSubclass(window, Proc, reinterpret_cast<UINT_PTR>(this), reinterpret_cast<DWORD_PTR>(this)))
    return false;
  hooked_ = window;
  return true;
}

void CSubclass::Unhook() {
  if (hooked_ && IsWindow(hooked_)) RemoveWindowSubclass(hooked_, Proc, reinterpret_cast<UINT_PTR>(this));
  hooked_ = nullptr;
}

LRESULT CSubclass::PassOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefSubclassProc(window, message, wParam, lParam);
}

LRESULT CALLBACK CSubclass::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                 DWORD_PTR selfData) {
  CSubclass* self = reinterpret_cast<CSubclass*>(selfData);
  if (message == WM_NCDESTROY) {
    self->Unhook();
    CatchAll(false, "exception in a subclass procedure", [&] {
      self->OnUnhooked();
      return true;
    });
    return DefSubclassProc(window, message, wParam, lParam);
  }
  LRESULT result = 0;
  bool handled = CatchAll(false, "exception in a subclass procedure",
                          [&] { return self->OnHookedMessage(window, message, wParam, lParam, result); });
  return handled ? result : DefSubclassProc(window, message, wParam, lParam);
}

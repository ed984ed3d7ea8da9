// A window subclassed by an object: one static procedure finds the object (the subclass's data),
// hands it each message, catches every exception (CatchAll.h), and unhooks at WM_NCDESTROY.
#pragma once
#include <windows.h>

class CSubclass {
 public:
  CSubclass(const CSubclass&) = delete;
  CSubclass& operator=(const CSubclass&) = delete;

 protected:
  CSubclass() = default;
  // Unhooks a window that still exists.
  ~CSubclass();

  // Subclasses window (unhooking a window hooked before); false when the system refuses.
  bool Hook(HWND window);
  void Unhook();

  // One message of the hooked window: true when handled, with result its answer; false passes it
  // on to the window's own procedure. WM_NCDESTROY does not come here: it unhooks, calls
  // OnUnhooked and goes on to the window's own procedure.
  virtual bool OnHookedMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) = 0;
  virtual void OnUnhooked() {}

  // The window's own answer, for a handler that adds to it.
  static LRESULT PassOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                               DWORD_PTR self);

  HWND hooked_ = nullptr;
};

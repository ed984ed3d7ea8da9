// What the in-place editor and its browse button share: a hidden child of the owner that wants every
// key, reports Escape (and, when asked, Enter) as kind 1 and a loss of focus while visible as kind 3
// (InPlaceNotify.h), and is destroyed with the object. The differences are data given to the
// constructor, not virtuals: the destructor's DestroyWindow can send WM_KILLFOCUS.
#pragma once
#include <windows.h>

#include "ui/window/Subclass.h"

class CInPlaceChild : private CSubclass {
 public:
  HWND hwnd() const { return hwnd_; }
  void Hide();

 protected:
  // enterIsKey: Enter is reported like Escape, and the characters of both keys are swallowed.
  explicit CInPlaceChild(bool enterIsKey) : enterIsKey_(enterIsKey) {}
  ~CInPlaceChild();

  // A hidden child of owner with the given class, text, style and control id; true when it exists.
  bool Create(HWND owner, const char* windowClass, const char* text, DWORD style, int id);
  // Sends the record to the owner; hides the child when the owner answers non-zero, and after a key
  // gives the focus back to the owner (a lost focus already went where the user sent it).
  void Notify(int kind, WPARAM detail);

  HWND hwnd_ = nullptr;
  HWND owner_ = nullptr;
  // While true a loss of focus is not reported (the browse button's click opens a dialog).
  bool quietFocusLoss_ = false;

 private:
  bool OnHookedMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  void OnUnhooked() override { hwnd_ = nullptr; }

  const bool enterIsKey_;
};

// The browse button beside the in-place editor, captioned "...". A click sends the owner kind 2
// while the button marks itself as clicking, so that the focus the click's dialog takes away is not
// reported; Escape sends kind 1; any other loss of focus sends kind 3.
#pragma once
#include <windows.h>

class CInPlaceButton {
 public:
  CInPlaceButton() = default;
  ~CInPlaceButton();
  CInPlaceButton(const CInPlaceButton&) = delete;
  CInPlaceButton& operator=(const CInPlaceButton&) = delete;

  // A hidden child of owner, which receives the records and the button's WM_COMMAND.
  bool Create(HWND owner, int id);
  HWND hwnd() const { return hwnd_; }
  void Open(const RECT& box, HFONT font);
  void Hide();
  // The owner calls this for the button's BN_CLICKED.
  void Clicked();

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                               DWORD_PTR self);
  void Notify(int kind, WPARAM detail);

  HWND hwnd_ = nullptr;
  HWND owner_ = nullptr;
  bool clicking_ = false;
};

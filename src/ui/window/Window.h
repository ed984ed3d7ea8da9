// A window handle with a few typed wrappers. It owns nothing: copying it copies the handle.
#pragma once
#include <windows.h>

#include <string>

class CWindow {
 public:
  HWND hwnd = nullptr;

  CWindow(HWND h = nullptr) : hwnd(h) {}
  explicit operator bool() const { return hwnd != nullptr; }

  LRESULT Send(UINT m, WPARAM w = 0, LPARAM l = 0) const;
  BOOL Post(UINT m, WPARAM w = 0, LPARAM l = 0) const;
  // The window text as bytes of the ANSI code page; "" for a null handle.
  std::string GetText() const;
  void SetText(const std::string& text) const;
  void Enable(bool enable) const;
  bool IsEnabled() const;
  void Show(bool show) const;
  // The child with the given control id, or null.
  HWND Item(int id) const;
  RECT ClientRect() const;
  RECT WindowRect() const;  // screen coordinates
};

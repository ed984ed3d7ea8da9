/*
 * Forwards to the window functions of the system, with a check for a null handle in front of each
 * call. A wrapper around a missing control therefore acts as an inert one: a send gives 0, the
 * text is empty and the rectangles are all zero.
 */
#include "ui/window/Window.h"

LRESULT CWindow::Send(UINT m, WPARAM w, LPARAM l) const { return hwnd ? SendMessageA(hwnd, m, w, l) : 0; }

BOOL CWindow::Post(UINT m, WPARAM w, LPARAM l) const { return hwnd ? PostMessageA(hwnd, m, w, l) : FALSE; }

std::string CWindow::GetText() const {
  if (!hwnd) return std::string();
  int length = GetWindowTextLengthA(hwnd);
  if (length <= 0) return std::string();
  // One extra byte for the terminating zero that GetWindowTextA writes: a length of 5 needs a
  // buffer of 6.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  int got = GetWindowTextA(hwnd, &text[0], length + 1);
  // The length asked for beforehand can exceed what is copied, so the copied count decides the
  // final size.
  text.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return text;
}

void CWindow::SetText(const std::string& text) const {
  if (hwnd) SetWindowTextA(hwnd, text.c_str());
}

void CWindow::Enable(bool enable) const {
  if (hwnd) EnableWindow(hwnd, enable ? TRUE : FALSE);
}

bool CWindow::IsEnabled() const { return hwnd && IsWindowEnabled(hwnd); }

void CWindow::Show(bool show) const {
  if (hwnd) ShowWindow(hwnd, show ? SW_SHOW : SW_HIDE);
}

HWND CWindow::Item(int id) const { return hwnd ? GetDlgItem(hwnd, id) : nullptr; }

RECT CWindow::ClientRect() const {
  RECT r = {0, 0, 0, 0};
  if (hwnd) GetClientRect(hwnd, &r);
  return r;
}

RECT CWindow::WindowRect() const {
  RECT r = {0, 0, 0, 0};
  if (hwnd) GetWindowRect(hwnd, &r);
  return r;
}

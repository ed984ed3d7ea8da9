#include "ui/controls/WindowText.h"

std::string WindowText(HWND window) {
  if (!window) return std::string();
  int length = GetWindowTextLengthA(window);
  if (length <= 0) return std::string();
  std::string text(static_cast<size_t>(length) + 1, '\0');
  int got = GetWindowTextA(window, &text[0], length + 1);
  text.resize(got > 0 && got <= length ? static_cast<size_t>(got) : 0);
  return text;
}

#include "ui/controls/SpCombo.h"

void SpComboFill(HWND combo, const char* const* texts, int count) {
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  // Inserted at the end rather than added: a sorted box keeps the array order too.
  for (int i = 0; i < count; ++i) {
    if (texts[i]) SendMessageA(combo, CB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(texts[i]));
  }
  SendMessageA(combo, CB_SETCURSEL, 0, 0);
}

void FillCombo(HWND combo, const std::vector<std::string>& texts) {
  std::vector<const char*> pointers;
  pointers.reserve(texts.size());
  for (const std::string& text : texts) pointers.push_back(text.c_str());
  SpComboFill(combo, pointers.data(), static_cast<int>(pointers.size()));
}

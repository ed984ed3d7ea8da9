#include "ui/controls/SpCombo.h"

void SpComboFill(HWND combo, const char* const* texts, int count) {
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  for (int i = count - 1; i >= 0; --i) {
    if (texts[i]) SendMessageA(combo, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(texts[i]));
  }
  SendMessageA(combo, CB_SETCURSEL, 0, 0);
}

void FillCombo(HWND combo, const std::vector<std::string>& texts) {
  std::vector<const char*> pointers;
  pointers.reserve(texts.size());
  for (const std::string& text : texts) pointers.push_back(text.c_str());
  SpComboFill(combo, pointers.data(), static_cast<int>(pointers.size()));
}

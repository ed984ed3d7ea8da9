#include "ui/controls/SpCombo.h"

void SpComboFill(HWND combo, const char* const* texts, int count) {
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  for (int i = count - 1; i >= 0; --i) {
    if (texts[i]) SendMessageA(combo, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(texts[i]));
  }
  SendMessageA(combo, CB_SETCURSEL, 0, 0);
}

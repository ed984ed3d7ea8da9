#include "ui/sheet/SheetKeys.h"

SheetKey ClassifySheetKey(UINT message, WPARAM key, const KeyState& state) {
  bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
  if (down && key == VK_F4 && state.alt && !state.ctrl) return SheetKey::kClose;
  if ((message == WM_KEYDOWN || message == WM_CHAR) && key == VK_ESCAPE)
    return state.comboDropped ? SheetKey::kPass : SheetKey::kSwallow;
  if (message != WM_KEYDOWN || !state.ctrl || state.alt) return SheetKey::kPass;
  switch (key) {
    case VK_TAB:
      return state.shift ? SheetKey::kPreviousPage : SheetKey::kNextPage;
    case VK_NEXT:
      return SheetKey::kNextPage;
    case VK_PRIOR:
      return SheetKey::kPreviousPage;
    default:
      return SheetKey::kPass;
  }
}

int TurnedPage(SheetKey key, int current, int pageCount) {
  if (pageCount <= 0) return current;
  if (key == SheetKey::kNextPage) return (current + 1) % pageCount;
  if (key == SheetKey::kPreviousPage) return (current + pageCount - 1) % pageCount;
  return current;
}

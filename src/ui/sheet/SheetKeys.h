// What a key pressed anywhere in the settings sheet does before the focused control sees it.
// Ctrl+Tab, Ctrl+PgDn and Ctrl+Shift+Tab, Ctrl+PgUp turn the pages (no control may take them as
// its own keys: a combo box would change its value on PgDn); Alt+F4 closes the sheet as its close
// box does, also where the control would keep it (a combo box swallows Alt+F4); Escape does
// nothing, except in a combo box whose list is open, which it closes.
#pragma once
#include <windows.h>

enum class SheetKey { kPass, kNextPage, kPreviousPage, kClose, kSwallow };

struct KeyState {
  bool ctrl = false, shift = false, alt = false;
  bool comboDropped = false;  // the focus is in a combo box with its list open
};

SheetKey ClassifySheetKey(UINT message, WPARAM key, const KeyState& state);

// The page after turning from current by the key (wrapping round), or current for other keys.
int TurnedPage(SheetKey key, int current, int pageCount);

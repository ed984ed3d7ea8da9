// Filling the pages' combo boxes from a table of texts.
#pragma once
#include <windows.h>

// Clears combo, inserts the texts from the last to the first, each at the top, so that they stand in
// array order, and selects the first. Null texts are skipped; count <= 0 leaves the box empty.
void SpComboFill(HWND combo, const char* const* texts, int count);

class CSpCombo {
 public:
  explicit CSpCombo(HWND combo = nullptr) : hwnd(combo) {}
  void Fill(const char* const* texts, int count) const { SpComboFill(hwnd, texts, count); }
  HWND hwnd;
};

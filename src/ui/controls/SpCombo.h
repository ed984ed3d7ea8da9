// Filling the pages' combo boxes from a table of texts.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

// Clears combo, appends the texts so that they stand in array order (even in a sorted box), and
// selects the first. Null texts are skipped; count <= 0 leaves the box empty.
void SpComboFill(HWND combo, const char* const* texts, int count);

// The same for texts held as strings.
void FillCombo(HWND combo, const std::vector<std::string>& texts);

class CSpCombo {
 public:
  explicit CSpCombo(HWND combo = nullptr) : hwnd(combo) {}
  void Fill(const char* const* texts, int count) const { SpComboFill(hwnd, texts, count); }
  HWND hwnd;
};

// Pixel geometry of the list editing controls, apart from the windows. Plain C++, no window code;
// a Box has the fields of a RECT (right and bottom exclusive).
#pragma once

struct Box {
  int left, top, right, bottom;
};
inline bool operator==(const Box& a, const Box& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The in-place editor over an item's rectangle: 5 pixels in from the left, ending 5 pixels before
// the right edge (30 with the browse button), 2 pixels taller at top and bottom.
Box EditorBox(const Box& item, bool withButton);
// The browse button: the 25 pixels right of the editor, as tall as the editor.
Box BrowseButtonBox(const Box& item);

// The tool strip's four buttons New, Delete, Move Up, Move Down (index 0 to 3): 20 by 20 pixels,
// 22 apart, the first 88 pixels left of the strip's right edge, vertically centred in the strip.
constexpr int kToolButtonCount = 4;
constexpr int kToolButtonSize = 20;
Box ToolButtonBox(const Box& strip, int index);
// The button under the point (in the strip's coordinates), or -1.
int ToolButtonAt(const Box& strip, int x, int y);

// A list column's width as a fraction of the list's width (numerator over denominator); 0 for a
// denominator of 0 or less.
int ColumnWidth(int listWidth, int numerator, int denominator);

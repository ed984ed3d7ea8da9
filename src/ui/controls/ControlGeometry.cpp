#include "ui/controls/ControlGeometry.h"

namespace {
const int kEditorIndent = 5;
const int kEditorRightGap = 5;
const int kButtonWidth = 25;
const int kEditorGrow = 2;
const int kToolButtonPitch = 22;
const int kToolStripRightOffset = 88;
}  // namespace

Box EditorBox(const Box& item, bool withButton) {
  int gap = kEditorRightGap + (withButton ? kButtonWidth : 0);
  return {item.left + kEditorIndent, item.top - kEditorGrow, item.right - gap, item.bottom + kEditorGrow};
}

Box BrowseButtonBox(const Box& item) {
  Box editor = EditorBox(item, true);
  return {editor.right, editor.top, editor.right + kButtonWidth, editor.bottom};
}

Box ToolButtonBox(const Box& strip, int index) {
  int left = strip.right - kToolStripRightOffset + index * kToolButtonPitch;
  int top = strip.top + (strip.bottom - strip.top - kToolButtonSize) / 2;
  return {left, top, left + kToolButtonSize, top + kToolButtonSize};
}

int ToolButtonAt(const Box& strip, int x, int y) {
  for (int i = 0; i < kToolButtonCount; ++i) {
    Box b = ToolButtonBox(strip, i);
    if (x >= b.left && x < b.right && y >= b.top && y < b.bottom) return i;
  }
  return -1;
}

int ColumnWidth(int listWidth, int numerator, int denominator) {
  if (denominator <= 0) return 0;
  return static_cast<int>(static_cast<long long>(listWidth) * numerator / denominator);
}

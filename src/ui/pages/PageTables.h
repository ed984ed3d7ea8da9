// The tables the pages' windows keep: the captions the pages set on their controls and the
// control ids that stand for a logic's items in order.
#pragma once
#include <cstddef>

#include "toolchain/Captions.h"
#include "ui/window/Dialog.h"

// A control and the id of its caption's text (str).
struct ControlCaption {
  int control;
  unsigned id;
};

// Sets every control of table to its caption.
template <size_t N>
void SetCaptions(const CDialog& dialog, const ControlCaption (&table)[N]) {
  for (const ControlCaption& c : table) dialog.Item(c.control).SetText(str(c.id));
}

// A control and a fixed text: the English build's captions of the templates whose Chinese texts
// are not in the caption table.
struct ControlText {
  int control;
  const char* text;
};

template <size_t N>
void SetTexts(const CDialog& dialog, const ControlText (&table)[N]) {
  for (const ControlText& c : table) dialog.Item(c.control).SetText(c.text);
}

// The index of id in ids, or -1 when it is none of them.
template <size_t N>
int IndexOf(const int (&ids)[N], int id) {
  for (size_t i = 0; i < N; ++i)
    if (ids[i] == id) return static_cast<int>(i);
  return -1;
}

// Access keys of captions: Alt with the key moves to the control a label names or presses the
// button. Every page keeps a table of its controls' keys, unique on the page together with the
// sheet's buttons (Default D, OK O, Cancel C, Apply A).
#pragma once
#include <cstddef>
#include <string>

#include "ui/window/Dialog.h"

struct AccessKey {
  int control;
  char key;  // an upper-case letter or a digit
};

// The caption with key as its only access key. A mark the caption had ("&X" or "(&X)") goes. The
// key marks the first word of the caption that starts with it, else its first occurrence; a
// caption without it gets "(&K)" at the end of its words, before a closing colon, ellipsis or
// "%s" part ("选择(&B)…", "汇编列表(&S):%s"). Double-byte characters and "%" format
// fields are left whole.
std::string WithAccessKey(const std::string& caption, char key);

// The caption without its access key mark ("&&", a literal "&", stays).
std::string WithoutAccessKey(const std::string& caption);

// Gives every control of table its key, on the text the control shows now.
void MarkAccessKeys(const CDialog& dialog, const AccessKey* table, size_t count);
template <size_t N>
void MarkAccessKeys(const CDialog& dialog, const AccessKey (&table)[N]) {
  MarkAccessKeys(dialog, table, N);
}

#include "debug/ParenEscape.h"

static void MapChars(char* text, char from1, char to1, char from2, char to2) {
  if (!text) return;
  for (char* p = text; *p; ++p) {
    if (*p == from1)
      *p = to1;
    else if (*p == from2)
      *p = to2;
  }
}

void EscapeParens(char* text) { MapChars(text, '(', '<', ')', '>'); }
void UnescapeParens(char* text) { MapChars(text, '<', '(', '>', ')'); }

std::string EscapedParens(std::string text) {
  EscapeParens(&text[0]);
  return text;
}

std::string UnescapedParens(std::string text) {
  UnescapeParens(&text[0]);
  return text;
}

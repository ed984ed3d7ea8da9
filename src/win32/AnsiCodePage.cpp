/*
 * Converts one UTF-16 unit by itself, so the halves of a surrogate pair are never joined.
 */
#include "win32/AnsiCodePage.h"

#include <windows.h>

std::string AnsiFromUtf16Unit(uint16_t unit) {
  wchar_t wide = wchar_t(unit);
  char bytes[2];
  int made = WideCharToMultiByte(CP_ACP, 0, &wide, 1, bytes, 2, nullptr, nullptr);
  return made > 0 ? std::string(bytes, size_t(made)) : std::string();
}


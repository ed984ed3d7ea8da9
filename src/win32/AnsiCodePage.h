// The system's ANSI code page: its double-byte characters and the conversion of UTF-16 code units.
#pragma once
#include <cstdint>
#include <string>

// The ANSI code page's bytes for one UTF-16 code unit (at most 2 bytes); a character the code page
// lacks becomes its default character. "" when the conversion produces nothing.
std::string AnsiFromUtf16Unit(uint16_t unit);

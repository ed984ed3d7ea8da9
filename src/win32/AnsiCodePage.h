// The system's ANSI code page: its double-byte characters and the conversion of UTF-16 code units.
#pragma once
#include <cstdint>
#include <string>

// The ANSI code page's bytes for one UTF-16 code unit (at most 2 bytes); a character the code page
// lacks becomes its default character. "" when the conversion produces nothing.
std::string AnsiFromUtf16Unit(uint16_t unit);

// True when byte opens a double-byte character of the ANSI code page; the byte after it belongs to
// the same character whatever its value (in code page 936 it may be 0x5C "\" or 0x7C "|").
bool IsAnsiLeadByte(unsigned char byte);

// Conversions between the ANSI code page texts of the project tree and UTF-8 (the project file and
// redirected console output) or UTF-16 (the console). Lossless both ways: an ANSI byte that does not
// form a character of the code page travels as the private-use code point U+F700 + byte and comes
// back as that byte.
#pragma once
#include <string>

std::string AnsiToUtf8(const std::string& ansi);
// False when utf8 is not well-formed UTF-8 or holds a character the code page cannot represent;
// *ansi then holds what could be converted.
bool Utf8ToAnsi(const std::string& utf8, std::string* ansi);

std::wstring AnsiToWide(const std::string& ansi);
// Appends the UTF-8 form of code point cp (no validity test beyond the range).
void AppendUtf8(std::string& out, unsigned cp);

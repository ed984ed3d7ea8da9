// Text in the system's ANSI code page, stepped by characters. A lead byte and the byte after it are
// one double-byte character, and that second byte is never a character of its own: in code page 936
// it may be 0x5C ("\"), 0x7C ("|") or an ASCII letter. A lead byte at the very end counts alone.
// Searches report character offsets only; "chars" and "c" are single-byte characters.
#pragma once
#include <string>

// True when c starts a double-byte character of the ANSI code page.
bool IsAnsiLeadByte(char c);

// The offset of the character after the one at offset i (a character boundary below text.size()).
size_t NextAnsiChar(const std::string& text, size_t i);

// The offset of the first character at or after from (a character boundary) that is c, or where
// piece begins; std::string::npos when there is none. An empty piece is found at from.
size_t FindAnsiChar(const std::string& text, char c, size_t from = 0);
size_t FindAnsiText(const std::string& text, const std::string& piece, size_t from = 0);

// The offset of the first character at or after from, or of the last character, that is one of
// chars; std::string::npos when there is none.
size_t FindFirstAnsiOf(const std::string& text, const char* chars, size_t from = 0);
size_t FindLastAnsiOf(const std::string& text, const char* chars);

// The length of the longest start of the C string text, at most most bytes, that ends between
// characters: a double-byte character that does not fit whole is left out.
size_t AnsiPrefixLength(const char* text, size_t most);

// True when the last character of text is c.
bool EndsWithAnsiChar(const std::string& text, char c);

// Every character from replaced by to.
void ReplaceAnsiChar(std::string* text, char from, char to);

// ASCII case folding: the letters A-Z and a-z of single-byte characters change case; every other
// byte, both bytes of a double-byte character included, stays as it is.
std::string UpperAscii(std::string text);
std::string LowerAscii(std::string text);
bool EqualsNoCase(const std::string& a, const std::string& b);
bool StartsWithNoCase(const std::string& text, const std::string& prefix);

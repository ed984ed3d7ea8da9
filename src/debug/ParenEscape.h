// Paths inside the parenthesised IAR_Debug values cannot hold parentheses, since the readers stop
// at ")". They are stored with "(" as "<" and ")" as ">"; angle brackets never occur in a path, so
// the mapping loses nothing.
#pragma once
#include <string>

// In place: every "(" becomes "<" and every ")" becomes ">". A null text is left alone.
void EscapeParens(char* text);
// In place: every "<" becomes "(" and every ">" becomes ")". A null text is left alone.
void UnescapeParens(char* text);

std::string EscapedParens(std::string text);
std::string UnescapedParens(std::string text);

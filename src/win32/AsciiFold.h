// ASCII case folding of one byte: the letters A-Z become a-z, every other byte stays. Folding both
// sides of a comparison with it ignores ASCII letter case only. Plain C++ (header only), so the XML
// reader, which is built without Windows too, uses it as well.
#pragma once

constexpr unsigned char FoldAscii(unsigned char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}
constexpr char FoldAscii(char c) { return static_cast<char>(FoldAscii(static_cast<unsigned char>(c))); }

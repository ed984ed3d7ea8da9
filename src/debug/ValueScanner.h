// A cursor over an IAR_Debug value text that reads the fields of its encodings one by one, the way
// the value forms are defined: a decimal number (leading blanks, an optional sign, digits), a
// hexadecimal number (blanks, an optional sign, an optional "0x"), a literal character, and a run
// of one or more characters up to a stop character. Every read either advances past its field and
// returns true, or returns false and leaves the cursor where the field began. Nothing is copied
// into fixed storage, so no text can overrun anything.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

class ValueScanner {
 public:
  ValueScanner(const char* text, size_t length) : text_(text), end_(text + length), p_(text) {}
  explicit ValueScanner(const std::string& text) : ValueScanner(text.data(), text.size()) {}

  // A decimal number; a value beyond the 32-bit range is refused.
  bool Int(int* out);
  // A hexadecimal number; more than 32 bits of value is refused. A minus sign negates modulo 2^32.
  bool Hex(uint32_t* out);
  bool Literal(char c);
  // One or more characters other than stop (the stop character is not consumed).
  bool Until(char stop, std::string* out);
  // Skips blanks; true when nothing else is left.
  bool AtEndAfterBlanks();

  size_t Offset() const { return static_cast<size_t>(p_ - text_); }

 private:
  void SkipBlanks();
  const char* text_;
  const char* end_;
  const char* p_;
};

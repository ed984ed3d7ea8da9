// Small text helpers of the tests.
#pragma once
#include <string>

inline bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The text with the first occurrence of from replaced by to; the text as it is when from is absent.
inline std::string ReplaceFirst(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The text with every occurrence of from replaced by to, left to right; a replacement is not searched again.
inline std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

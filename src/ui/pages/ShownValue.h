// What a page's field receives for a stored value. An edit control lays out its whole text, at a
// cost that grows faster than the text (a define of 100 KB stops the page, values of megabytes
// crash the text layout), so a value longer than kShownValueLimit bytes is shown by its start
// (never half a double-byte character) followed by a cut mark that says so. The record keeps the
// whole value: it changes only when the user edits that field, and then takes what the field holds
// without the mark.
#pragma once
#include <cstddef>
#include <string>

constexpr size_t kShownValueLimit = 4096;
// Captions that show a value (a directory in a check box's text) show less.
constexpr size_t kShownCaptionLimit = 200;

// The field's text for value: value itself, or its start and the cut mark.
std::string ShownText(const std::string& value, size_t limit = kShownValueLimit);
// The value a field's text stands for once the user edited it: the text without a trailing cut mark.
std::string TypedText(const std::string& text);
// A caption's part for value: value itself, or its start followed by "…".
std::string ShownCaptionPart(const std::string& value, size_t limit = kShownCaptionLimit);

// A field whose text is read back as a whole (the pages that take every field's text on Apply):
// while the field still shows what Show gave it, Read gives the full value back.
class ShownValue {
 public:
  const std::string& Show(const std::string& value);
  std::string Read(const std::string& text) const;

 private:
  std::string value_, shown_;
};

// What a page's field receives for a stored value. An edit control lays out its whole text, at a
// cost that grows faster than the text (a define of 100 KB stops the page, values of megabytes
// crash the text layout), so a value longer than kShownValueLimit bytes is shown by its start
// (never half a double-byte character) followed by a cut mark that says so. The record keeps the
// whole value: it changes only when the user edits that field, and then takes what the field holds
// without the mark. (Wine's edit control lays out a single line in time that grows faster than its
// length: 1 KB takes a few milliseconds, 4 KB about 35.)
#pragma once
#include <cstddef>
#include <string>

#include "project/XmlElement.h"
#include "settings/SectionFields.h"

constexpr size_t kShownValueLimit = 1024;
// The read-only previews show more: composed options of a usual project fit whole. (A wrapping
// edit lays out a line without blanks in time that grows with its square: 4 KB take 0.3 s.)
constexpr size_t kShownPreviewLimit = 2048;
// Captions that show a value (a directory in a check box's text) show less.
constexpr size_t kShownCaptionLimit = 200;

// The field's text for value: value itself, or its start and the cut mark.
std::string ShownText(const std::string& value, size_t limit = kShownValueLimit);
// A preview's text: the same, with a mark that names no size (a preview is composed from the
// values cut by PreviewPart, so its own size is not the size of the whole options).
std::string ShownPreviewText(const std::string& preview, size_t limit = kShownPreviewLimit);
// What a preview is composed from: value, or its first limit + 1 bytes (whole characters), so
// that composing costs what the preview shows while a cut value still makes the preview cut.
std::string PreviewPart(const std::string& value, size_t limit = kShownPreviewLimit);

// Sets every field of r on element, as SetTextAttributes does, each through PreviewPart.
template <typename Record>
void SetPreviewAttributes(CXmlElement* element, const Record& r, const FieldTable<TextField<Record>>& table,
                          size_t limit = kShownPreviewLimit) {
  for (const auto& f : table) element->SetAttribute(f.name, PreviewPart(r.*f.member, limit).c_str());
}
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

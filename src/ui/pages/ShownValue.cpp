#include "ui/pages/ShownValue.h"

#include "project/Language.h"
#include "win32/AnsiChars.h"

namespace {

// The cut mark: lead, the value's size in bytes, tail.
const char* MarkLead() { return Localized(" …（已截断，共 ", " … (cut; "); }
const char* MarkTail() { return Localized(" 字节）", " bytes in all)"); }

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::string ShownText(const std::string& value, size_t limit) {
  if (value.size() <= limit) return value;
  return value.substr(0, AnsiPrefixLength(value.c_str(), limit)) + MarkLead() + std::to_string(value.size()) +
         MarkTail();
}

std::string ShownPreviewText(const std::string& preview, size_t limit) {
  if (preview.size() <= limit) return preview;
  return preview.substr(0, AnsiPrefixLength(preview.c_str(), limit)) + Localized(" …（已截断）", " … (cut)");
}

std::string PreviewPart(const std::string& value, size_t limit) {
  if (value.size() <= limit + 1) return value;
  return value.substr(0, AnsiPrefixLength(value.c_str(), limit + 1));
}

std::string TypedText(const std::string& text) {
  const std::string lead = MarkLead(), tail = MarkTail();
  if (!EndsWith(text, tail)) return text;
  size_t digits = text.size() - tail.size();
  size_t start = digits;
  while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9') --start;
  if (start == digits || start < lead.size() || text.compare(start - lead.size(), lead.size(), lead) != 0)
    return text;
  return text.substr(0, start - lead.size());
}

std::string ShownCaptionPart(const std::string& value, size_t limit) {
  if (value.size() <= limit) return value;
  return value.substr(0, AnsiPrefixLength(value.c_str(), limit)) + "…";
}

const std::string& ShownValue::Show(const std::string& value) {
  value_ = value;
  shown_ = ShownText(value);
  return shown_;
}

std::string ShownValue::Read(const std::string& text) const { return text == shown_ ? value_ : TypedText(text); }

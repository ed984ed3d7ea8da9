#include "import/LostCharacters.h"

#include <clocale>
#include <cstdio>
#include <cstring>
#include <vector>

#include "import/XmlReader.h"
#include "project/Host.h"
#include "win32/AnsiChars.h"

namespace {

const size_t kMaxQuoted = 160;     // bytes of an element's text quoted in a line
const size_t kMaxCodesShown = 8;  // code points named in a line

void WriteLine(const std::string& line) {
  if (Interface().HostWriteOutput) Interface().HostWriteOutput(line.c_str(), 1);
}

int32_t EndOf(const ElemRecord& r) { return r.start + r.length; }

// "line L, column C" of offsets taken in increasing order, counted on from the last one; a smaller
// offset counts again from the start. Columns count characters of the ANSI code page.
class PositionCounter {
 public:
  explicit PositionCounter(const std::string& text) : text_(text) {}
  std::string At(size_t offset) {
    if (offset < at_) at_ = 0, line_ = 1, column_ = 1;
    while (at_ < offset && at_ < text_.size()) {
      if (text_[at_] == '\n') {
        ++line_;
        column_ = 1;
        ++at_;
      } else {
        at_ = NextAnsiChar(text_, at_);
        ++column_;
      }
    }
    return "line " + std::to_string(line_) + ", column " + std::to_string(column_);
  }

 private:
  const std::string& text_;
  size_t at_ = 0, line_ = 1, column_ = 1;
};

// The tag name of the element whose '<' is at start.
std::string TagAt(const std::string& document, size_t start) {
  size_t end = start + 1;
  while (end < document.size() && end - start <= 64 && !std::strchr(" \t\r\n/>", document[end]))
    end = NextAnsiChar(document, end);
  return document.substr(start + 1, end - start - 1);
}

// What one line says about the characters lost in one element.
std::string WhatWasLost(const std::vector<uint32_t>& codes, const std::string& characterSet) {
  std::string named;
  size_t shown = 0, malformed = 0;
  for (uint32_t code : codes) {
    if (code == XmlLostCharacter::kMalformed) {
      ++malformed;
      continue;
    }
    if (shown++ == kMaxCodesShown) {
      named += " ...";
      continue;
    }
    if (shown > kMaxCodesShown) continue;
    char u[16];
    std::snprintf(u, sizeof u, "%sU+%04X", named.empty() ? "" : " ", unsigned(code));
    named += u;
  }
  std::string what;
  if (!named.empty()) what = named + " cannot be held in " + characterSet;
  if (malformed) what += std::string(what.empty() ? "bytes" : ", and bytes") + " that are not UTF-8 were found";
  return what + (codes.size() > 1 ? "; each became \"?\"" : "; it became \"?\"");
}

}  // namespace

std::string CharacterSetName(const char* localeName) {
  if (!localeName) return "the C runtime's character set";
  std::string name = localeName;
  const size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot + 1 < name.size() &&
      name.find_first_not_of("0123456789", dot + 1) == std::string::npos)
    return "code page " + name.substr(dot + 1);
  return "the locale \"" + name + "\"";
}

void ReportLostCharacters(const std::string& path, const CXmlReader& reader) {
  const std::vector<XmlLostCharacter>& lost = reader.LostCharacters();
  if (lost.empty()) return;
  const std::string characterSet = CharacterSetName(std::setlocale(LC_CTYPE, nullptr));
  const std::string& document = reader.Document();
  const int32_t count = reader.ElementCount();
  PositionCounter position(document);
  // The elements open around the offset at hand, found in one pass over the index in document order.
  std::vector<int32_t> open;
  int32_t next = 1;
  int lines = 0, unreported = 0;
  for (size_t k = 0; k < lost.size();) {
    const int32_t offset = lost[k].offset;
    for (; next <= count && reader.Record(next).start <= offset; ++next) {
      while (!open.empty() && EndOf(reader.Record(open.back())) <= reader.Record(next).start) open.pop_back();
      open.push_back(next);
    }
    while (!open.empty() && EndOf(reader.Record(open.back())) <= offset) open.pop_back();
    const int32_t element = open.empty() ? 0 : open.back();
    // Every character lost in the same element goes into one line.
    std::vector<uint32_t> codes;
    const int32_t end = element ? EndOf(reader.Record(element)) : int32_t(document.size());
    size_t last = k;
    for (; last < lost.size() && lost[last].offset < end; ++last) {
      if (last > k && next <= count && reader.Record(next).start <= lost[last].offset) break;  // in a later child
      codes.push_back(lost[last].code);
    }
    k = last;
    if (lines == kMaxLostCharacterLines) {
      ++unreported;
      continue;
    }
    ++lines;
    std::string line = path + ": ";
    if (!element) {
      line += position.At(size_t(offset)) + ": ";
    } else {
      const ElemRecord& r = reader.Record(element);
      const int32_t content = r.start + r.StartTagLength();
      const bool leaf = r.firstChild == 0 && offset >= content;
      line += position.At(size_t(leaf ? content : offset)) + ", <" + TagAt(document, size_t(r.start)) + ">";
      if (r.parent) line += " of <" + TagAt(document, size_t(reader.Record(r.parent).start)) + ">";
      line += ": ";
      if (leaf) {
        std::string text = document.substr(size_t(content), size_t(r.start + r.length - r.EndTagLength() - content));
        text = text.substr(0, text.find_first_of("\r\n"));
        if (text.size() > kMaxQuoted) text = text.substr(0, AnsiPrefixLength(text.c_str(), kMaxQuoted)) + "...";
        line += "\"" + text + "\": ";
      }
    }
    WriteLine(line + WhatWasLost(codes, characterSet));
  }
  if (unreported)
    WriteLine(path + ": " + std::to_string(unreported) + " more elements hold characters that became \"?\"");
}

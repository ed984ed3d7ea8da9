// Reading .ewp option blocks: <settings> with <name> and <data>, <option> with <name>, <version> and
// <state> children.
#include "import/ProjConvert.h"
#include "win32/AnsiCodePage.h"

void CProjConvert::ReadOptions(OptionTable& table, CXmlReader& reader, OptionVersions* versions) {
  OptionRecord record;
  while (reader.NextChild("option")) {
    if (!ReadOption(record, reader)) return;
    table[record.name] = record.states;
    if (versions) (*versions)[record.name] = record.version;
  }
}

bool CProjConvert::ReadOption(OptionRecord& record, CXmlReader& reader) {
  record.states.clear();
  record.version.clear();
  if (!reader.EnterChild()) return false;
  if (!reader.NextChild("name")) {
    reader.LeaveElement();
    return false;
  }
  record.name = reader.ChildText();
  if (reader.NextChild("version")) record.version = reader.ChildText();
  while (reader.NextChild("state")) {
    std::string state = reader.ChildText();
    DecodeHexCharRefs(state);
    record.states.push_back(state);
  }
  reader.LeaveElement();
  return true;
}

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}
}  // namespace

// Only references of exactly four hexadecimal digits are rewritten; value 0 stays as written, as a
// zero byte would cut the text short wherever it is passed on.
void CProjConvert::DecodeHexCharRefs(std::string& text) {
  if (text.find("&#x") == std::string::npos) return;
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (i + 8 <= text.size() && text[i] == '&' && text[i + 1] == '#' && text[i + 2] == 'x' && text[i + 7] == ';') {
      int value = 0;
      bool hex = true;
      for (size_t k = 3; k < 7 && hex; ++k) {
        int digit = HexDigit(text[i + k]);
        hex = digit >= 0;
        value = value * 16 + digit;
      }
      if (hex && value != 0) {
        out += AnsiFromUtf16Unit(uint16_t(value));
        i += 8;
        continue;
      }
    }
    out += text[i++];
  }
  text.swap(out);
}

bool CProjConvert::SkipChildren(CXmlReader& reader, int n) {
  for (int i = 0; i < n; ++i)
    if (!reader.NextChild()) return false;
  return true;
}

bool OpenBlock(CXmlReader& reader, const char* wanted, OptionTable& table, OptionVersions* versions,
               std::string* why) {
  std::string ignored;
  std::string& reason = why ? *why : ignored;
  if (!reader.NextChild("settings") || !reader.EnterChild()) {
    reason = "there is no further <settings> block";
    return false;
  }
  if (!reader.NextChild("name")) {
    reason = "a <settings> block without a <name>";
    return false;
  }
  if (wanted && reader.ChildText() != wanted) {
    reason = "the block found is " + reader.ChildText();
    return false;
  }
  if (!reader.NextChild("data") || !reader.EnterChild()) {
    reason = "the block has no <data>";
    return false;
  }
  CProjConvert::ReadOptions(table, reader, versions);
  return true;
}

bool FindBlock(CXmlReader& reader, const char* wanted) {
  for (;;) {
    const CXmlReader::Cursor before = reader.SaveCursor();
    if (!reader.NextChild("settings")) return false;
    reader.EnterChild();
    const bool named = reader.NextChild("name") && reader.ChildText() == wanted;
    reader.LeaveElement();
    if (named) {
      reader.RestoreCursor(before);
      return true;
    }
  }
}

void CloseBlock(CXmlReader& reader) {
  reader.LeaveElement();
  reader.LeaveElement();
}

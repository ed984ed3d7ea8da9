#include "toolchain/ProfileRecords.h"

#include "win32/AnsiChars.h"

namespace {

// Pieces of text at every separator: a piece before a separator counts even when empty, the piece
// after the last separator only when it is not.
std::vector<std::string> Pieces(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (;;) {
    size_t end = FindAnsiChar(text, separator, start);
    if (end == std::string::npos) {
      if (start < text.size()) pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace

std::vector<ToolchainProfile> ParseProfiles(const std::string& text) {
  std::vector<ToolchainProfile> records;
  for (const std::string& piece : Pieces(text, '*')) {
    std::vector<std::string> fields = Pieces(piece, '|');
    ToolchainProfile record;
    for (size_t i = 0; i < kProfileFieldCount && i < fields.size(); ++i) record[i] = std::move(fields[i]);
    records.push_back(std::move(record));
  }
  return records;
}

std::string SerializeProfiles(const std::vector<ToolchainProfile>& records) {
  std::string text;
  for (const ToolchainProfile& record : records) {
    for (const std::string& field : record) {
      text += field;
      text += '|';
    }
    text += '*';
  }
  return text;
}

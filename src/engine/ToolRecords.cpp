#include "engine/ToolRecords.h"

#include <cstring>

const char kTokenToolBegin[] = "$$TOOL_BEGIN";
const char kTokenType[] = "$$TYPE";
const char kTokenTag[] = "$$TAG";
const char kTokenText[] = "$$TXT_BEGIN";
const char kTokenMsgPos[] = "$$MSG_POS";
const char kTokenFilePath[] = "$$FILEPATH";
const char kTokenComPos[] = "$$COM_POS";

size_t FindRecordStart(std::string_view output, size_t from) {
  for (;;) {
    size_t p = output.find(kTokenToolBegin, from);
    if (p == std::string_view::npos) return p;
    if (p == 0 || output[p - 1] != '"') return p;
    from = p + 1;
  }
}

RecordChunks::RecordChunks(std::string_view output, size_t firstChunk)
    : output_(output), start_(firstChunk < output.size() ? firstChunk : output.size()) {}

bool RecordChunks::Next(std::string_view* chunk) {
  if (start_ == std::string_view::npos) return false;
  size_t next = FindRecordStart(output_, start_ + 1);
  if (next == std::string_view::npos) {
    *chunk = output_.substr(start_);
  } else {
    *chunk = output_.substr(start_, next - start_ + 1);
  }
  start_ = next;
  return true;
}

// Offset of the token's value in the chunk (after the token and two skipped characters), or npos
// when the token is missing. The offset may equal the chunk's size.
static size_t ValueOffset(std::string_view chunk, const char* token) {
  size_t p = chunk.find(token);
  if (p == std::string_view::npos) return p;
  size_t v = p + std::strlen(token) + 2;
  return v < chunk.size() ? v : chunk.size();
}

bool HasField(std::string_view chunk, const char* token) {
  return chunk.find(token) != std::string_view::npos;
}

std::string FieldValue(std::string_view chunk, const char* token) {
  size_t v = ValueOffset(chunk, token);
  if (v == std::string_view::npos) return std::string();
  size_t end = chunk.find('"', v);
  if (end == std::string_view::npos) return std::string();
  return std::string(chunk.substr(v, end - v));
}

int RecordType(std::string_view chunk) {
  std::string value = FieldValue(chunk, kTokenType);
  if (value.empty()) return -1;
  size_t i = 0;
  while (i < value.size() && (value[i] == ' ' || value[i] == '\t')) ++i;
  bool negative = false;
  if (i < value.size() && (value[i] == '-' || value[i] == '+')) negative = value[i++] == '-';
  long long n = 0;
  for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i)
    if (n < 1000000000) n = n * 10 + (value[i] - '0');
  return static_cast<int>(negative ? -n : n);
}

std::string RecordTag(std::string_view chunk) { return FieldValue(chunk, kTokenTag); }

std::string RecordText(std::string_view chunk) {
  size_t i = ValueOffset(chunk, kTokenText);
  if (i == std::string_view::npos) return std::string();
  std::string text;
  while (i < chunk.size()) {
    char c = chunk[i];
    if (c == '"') return text;
    if (c == '\\' && i + 1 < chunk.size()) {
      char d = chunk[i + 1];
      if (d == 'n') {
        i += 2;
        continue;
      }
      if (d == '"' || d == '\\') {
        text += d;
        i += 2;
        continue;
      }
    }
    text += c;
    ++i;
  }
  return std::string();  // no ending quote
}

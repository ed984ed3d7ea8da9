// Readers of the tools' tagged "--IDE2" output. Records begin at "$$TOOL_BEGIN" (except where the
// token follows a double quote: then it is part of a quoted text). The text from one record start up
// to and including the first character of the next start, or to the end, is one chunk. A field is a
// token, two skipped characters (the separator and the opening quote), and the value up to the next
// double quote, all inside the chunk. Plain standard C++: no system headers.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

extern const char kTokenToolBegin[];  // "$$TOOL_BEGIN"
extern const char kTokenType[];       // "$$TYPE"
extern const char kTokenTag[];        // "$$TAG"
extern const char kTokenText[];       // "$$TXT_BEGIN"
extern const char kTokenMsgPos[];     // "$$MSG_POS"
extern const char kTokenFilePath[];   // "$$FILEPATH"
extern const char kTokenComPos[];     // "$$COM_POS"

// The first record start at or after from; npos when there is none.
size_t FindRecordStart(std::string_view output, size_t from);

// The chunks of an output in order. The first chunk starts at firstChunk (clamped to the end, so a
// shorter output gives one empty chunk); the first record start is searched from firstChunk + 1.
class RecordChunks {
 public:
  RecordChunks(std::string_view output, size_t firstChunk);
  // The next chunk; false after the last one.
  bool Next(std::string_view* chunk);

 private:
  std::string_view output_;
  size_t start_;  // start of the next chunk, npos when done
};

// Whether the chunk holds the token at all (its value may still be empty).
bool HasField(std::string_view chunk, const char* token);
// The raw value of the token's first occurrence; "" when the token or the closing quote is missing.
std::string FieldValue(std::string_view chunk, const char* token);
// "$$TYPE" as a decimal number (leading digits, as the C library reads them); -1 when the token is
// missing or its value is empty.
int RecordType(std::string_view chunk);
// "$$TAG", raw.
std::string RecordTag(std::string_view chunk);
// "$$TXT_BEGIN" unescaped: backslash n is dropped, backslash quote and backslash backslash give the
// second character, any other backslash is kept; an unescaped quote ends the text. "" when the token
// or the ending quote is missing.
std::string RecordText(std::string_view chunk);

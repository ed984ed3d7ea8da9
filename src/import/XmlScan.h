// The node scanner of the XML reader: classifies one node of the document text at a time, in place.
// Internal to the reader.
#pragma once
#include <cstdint>
#include <string>

#include "import/XmlReader.h"  // XR_DOC_NOCASE
#include "win32/AsciiFold.h"

// Character classes of single bytes.
enum : uint8_t {
  kChWhite = 1,       // space, tab, line feed, carriage return
  kChNameStart = 2,   // may follow '<' in a start tag: A-Z, '_', ':', any byte from 0x61 up
  kChTagNameEnd = 4,  // ends a start tag's name: whitespace, '/', '>'
  kChTagSpecial = 8,  // matters while scanning attributes: whitespace, '>', '=', quotes
  kChNameStop = 16,   // ends a tag name being matched: whitespace, '<', '>', '=', '\', '/', '?', '!'
  kChEndNameStop = 32 // ends an end tag's name: whitespace, '>'
};

struct CharClassTable {
  uint8_t v[256];
};

constexpr CharClassTable MakeCharClassTable() {
  CharClassTable t{};
  for (int c = 0; c < 256; ++c) {
    uint8_t f = 0;
    bool white = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    if (white) f |= kChWhite;
    if ((c >= 'A' && c <= 'Z') || c >= 0x61 || c == '_' || c == ':') f |= kChNameStart;
    if (white || c == '/' || c == '>') f |= kChTagNameEnd;
    if (white || c == '>' || c == '=' || c == '"' || c == '\'') f |= kChTagSpecial;
    if (white || c == '<' || c == '>' || c == '=' || c == '\\' || c == '/' || c == '?' || c == '!')
      f |= kChNameStop;
    if (white || c == '>') f |= kChEndNameStop;
    t.v[c] = f;
  }
  return t;
}

inline constexpr CharClassTable kCharClass = MakeCharClassTable();

inline bool HasClass(char c, uint8_t cls) { return (kCharClass.v[static_cast<unsigned char>(c)] & cls) != 0; }

// A scanning cursor over the document text.
struct XmlToken {
  const char* text = nullptr;
  int32_t length = 0;         // scanning never passes this offset
  int32_t left = 0;           // first byte of the token just found (an end tag's name)
  int32_t right = -1;         // its last byte; left - 1 for an empty token
  int32_t next = 0;           // where scanning continues
  uint32_t flags = 0;         // document flags
  const unsigned char* charLength = nullptr;  // bytes per character by lead byte
  bool singleByte = true;     // every character is one byte
};

// What the scanner reports for one node.
struct XmlNode {
  int type = 0;               // XmlNodeType
  int32_t start = 0;          // offset of the node's first byte ('<' for markup)
  int32_t length = 0;
  uint32_t flags = 0;         // kNodeEmpty
  int32_t nameStart = 0;      // tag name of a start tag, end tag or processing instruction,
  int32_t nameLength = 0;     // kept in place in the text
  int32_t matchLength = -1;   // start tags: length of the name as ReadTagName reads it; -1 unknown
  std::string message;        // error nodes: what is wrong
};

enum : uint32_t { kNodeEmpty = 0x10000 };  // the start tag ends in "/>"

// Scans the node at token.next, fills node and moves token.next past it. Returns node.type.
int ScanNode(XmlToken& token, XmlNode& node);

// The tag name read for matching from the character after the '<' at offset lt: leading whitespace
// skipped, then up to the first name-stop character (a single stop character is itself the name).
void ReadTagName(const XmlToken& token, int32_t lt, int32_t* nameStart, int32_t* nameEnd);

// Whether the tag name equals the first bytes of wanted and wanted ends there or continues with
// ' ', '=', '/', '[' or ']'. Letter case is ignored under XR_DOC_NOCASE.
inline bool TagNameMatches(const char* tag, int32_t tagLength, const char* wanted, size_t wantedLength,
                           uint32_t docFlags) {
  if (tagLength < 0 || size_t(tagLength) > wantedLength) return false;
  if (docFlags & XR_DOC_NOCASE) {
    for (int32_t i = 0; i < tagLength; ++i) {
      if (FoldAscii(tag[i]) != FoldAscii(wanted[i])) return false;
    }
  } else {
    for (int32_t i = 0; i < tagLength; ++i)
      if (tag[i] != wanted[i]) return false;
  }
  if (size_t(tagLength) == wantedLength) return true;
  char c = wanted[tagLength];
  return c == ' ' || c == '=' || c == '/' || c == '[' || c == ']';
}

// Fills the table of bytes per character for the current locale (1 everywhere in single-byte locales).
// Returns whether every character is one byte.
bool FillCharLengths(unsigned char* table);

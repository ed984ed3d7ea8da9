// Where a refused .ewp went wrong: positions, offsets in the reader's texts, unreadable encodings.
#include <gtest/gtest.h>

#include <string>

#include "import/CorruptProject.h"

namespace {

std::string Bytes(const char* text, size_t size) { return std::string(text, size); }

TEST(CorruptProjectTest, UnreadableEncodingsAreKnownByTheirFirstBytes) {
  struct Case {
    std::string bytes;
    const char* encoding;
  } cases[] = {
      {Bytes("\xFF\xFE<\0", 4), "UTF-16LE"}, {Bytes("\xFE\xFF\0<", 4), "UTF-16BE"},
      {Bytes("<\0?\0", 4), "UTF-16LE"},      {Bytes("\0<\0?", 4), "UTF-16BE"},
      {Bytes("\xFF\xFE\0\0", 4), "UTF-32LE"}, {Bytes("\0\0\xFE\xFF", 4), "UTF-32BE"},
      {Bytes("<\0\0\0", 4), "UTF-32LE"},      {Bytes("\0\0\0<", 4), "UTF-32BE"},
      {"<?xm", ""},                            {"\xEF\xBB\xBF<", ""},  // UTF-8, with or without its mark
      {"<", ""},                               {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(UnreadableEncoding(c.bytes), c.encoding) << ::testing::PrintToString(c.bytes);
}

TEST(CorruptProjectTest, PositionsCountLinesAndCharacters) {
  // 錦 (E5 5C) and 中 (D6 D0) are one column each.
  const std::string text = "<a>\n\xE5\x5C\xD6\xD0<b>\r\n  <c>";
  EXPECT_EQ(TextPosition(text, 0), "line 1, column 1");
  EXPECT_EQ(TextPosition(text, 3), "line 1, column 4");
  EXPECT_EQ(TextPosition(text, 4), "line 2, column 1");
  EXPECT_EQ(TextPosition(text, 8), "line 2, column 3");
  EXPECT_EQ(TextPosition(text, 15), "line 3, column 3");
  EXPECT_EQ(TextPosition(text, 1000), "line 3, column 6");  // past the end: the end
}

TEST(CorruptProjectTest, TheFirstOffsetOfAResultTextIsTheProblemsPlace) {
  size_t offset = 0;
  EXPECT_TRUE(ResultOffset("66 bytes, End tag 'a' at offset 46 does not match start tag 'b' at offset 3", &offset));
  EXPECT_EQ(offset, 46u);
  EXPECT_TRUE(ResultOffset("9 bytes, Comment at offset 2147483647 unterminated", &offset));
  EXPECT_EQ(offset, 2147483647u);
  EXPECT_FALSE(ResultOffset("0 bytes, Empty document", &offset));
  EXPECT_FALSE(ResultOffset("at offset x", &offset));
}

}  // namespace

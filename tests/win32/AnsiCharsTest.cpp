// Stepping through code page 936 text by characters. The names below are double-byte characters
// whose second byte is "\" (錦 E5 5C, 乗 81 5C), "|" (東 96 7C, 億 83 7C) or an ASCII letter
// (丄 81 41, 乤 81 61: the same lead byte, second bytes "A" and "a").
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win32/AnsiChars.h"
#include "win32/AsciiFold.h"

namespace {

TEST(AnsiChars, TheTestNamesAreDoubleByteCharactersOfThisCodePage) {
  struct Case {
    const char* text;
    const char* bytes;
  } cases[] = {{"錦", "\xE5\x5C"}, {"乗", "\x81\x5C"}, {"東", "\x96\x7C"}, {"億", "\x83\x7C"},
               {"丄", "\x81\x41"}, {"乤", "\x81\x61"}};
  for (const Case& c : cases) {
    EXPECT_EQ(std::string(c.text), c.bytes);
    EXPECT_TRUE(IsAnsiLeadByte(c.text[0])) << c.text;
    EXPECT_EQ(NextAnsiChar(c.text, 0), 2u) << c.text;
  }
  EXPECT_FALSE(IsAnsiLeadByte('\\'));
  EXPECT_EQ(NextAnsiChar("\xE5", 0), 1u);  // a lead byte at the end counts alone
}

TEST(AnsiChars, SearchesFindCharactersNotSecondBytes) {
  struct Case {
    const char* text;
    const char* chars;
    size_t first;
    size_t last;
  } cases[] = {
      {"錦.c", "\\", std::string::npos, std::string::npos},
      {"src\\錦.c", "\\", 3, 3},
      {"錦\\乗\\a", "\\", 2, 5},
      {"東|億", "|", 2, 2},
      {"C:\\P\\乗", "\\/", 2, 4},
      {"乤.C", "a", std::string::npos, std::string::npos},
      {"a.b.錦", ".", 1, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindFirstAnsiOf(c.text, c.chars), c.first) << c.text;
    EXPECT_EQ(FindLastAnsiOf(c.text, c.chars), c.last) << c.text;
    EXPECT_EQ(FindAnsiChar(c.text, c.chars[0]), c.first) << c.text;
  }
  EXPECT_EQ(FindAnsiText("東||a|", "|a"), 3u);
  EXPECT_EQ(FindAnsiText("乗\\x", "\\x"), 2u);
  EXPECT_EQ(FindAnsiText("錦x", "\\x"), std::string::npos);
}

TEST(AnsiChars, EndsWithLooksAtTheLastCharacter) {
  EXPECT_FALSE(EndsWithAnsiChar("C:\\P\\錦", '\\'));
  EXPECT_TRUE(EndsWithAnsiChar("C:\\P\\錦\\", '\\'));
  EXPECT_FALSE(EndsWithAnsiChar("東", '|'));
  EXPECT_TRUE(EndsWithAnsiChar("\\", '\\'));
  EXPECT_FALSE(EndsWithAnsiChar("", '\\'));
}

TEST(AnsiChars, PrefixLengthKeepsWholeCharacters) {
  struct Case {
    const char* text;
    size_t most;
    size_t length;
  } cases[] = {{"ab錦", 3, 2}, {"ab錦", 4, 4}, {"ab錦", 9, 4}, {"錦乗", 3, 2}, {"", 5, 0},
               {"abc", 0, 0},  {"ab\xE5", 9, 3}};
  for (const Case& c : cases) EXPECT_EQ(AnsiPrefixLength(c.text, c.most), c.length) << c.text << " " << c.most;
}

TEST(AnsiChars, ReplaceLeavesSecondBytes) {
  std::string text = "a\\錦\\乗";
  ReplaceAnsiChar(&text, '\\', '/');
  EXPECT_EQ(text, "a/錦/乗");
}

TEST(AnsiChars, CaseFoldingChangesSingleByteLettersOnly) {
  struct Case {
    const char* text;
    const char* upper;
    const char* lower;
  } cases[] = {
      {"Main.c", "MAIN.C", "main.c"},       {"乤.c", "乤.C", "乤.c"},
      {"丄.C", "丄.C", "丄.c"},             {"C:\\P\\錦a\\x", "C:\\P\\錦A\\X", "c:\\p\\錦a\\x"},
      {"東|z", "東|Z", "東|z"},             {"\xC0\xE9", "\xC0\xE9", "\xC0\xE9"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UpperAscii(c.text), c.upper) << c.text;
    EXPECT_EQ(LowerAscii(c.text), c.lower) << c.text;
  }
  EXPECT_FALSE(EqualsNoCase("丄.c", "乤.c"));
  EXPECT_TRUE(EqualsNoCase("src\\乤.C", "SRC\\乤.c"));
  EXPECT_FALSE(StartsWithNoCase("乤\\x", "丄"));
  EXPECT_TRUE(StartsWithNoCase("c:\\p\\錦\\x", "C:\\P\\錦"));
  EXPECT_FALSE(StartsWithNoCase("C:", "C:\\"));
}

// The comparisons without case read as comparing upper-cased copies, for every text of up to three
// bytes made of letters, the bytes next to them, a "\", a lead byte and a byte that is none.
TEST(AnsiChars, NoCaseComparisonsMatchComparingUpperCasedCopies) {
  const char bytes[] = {'a', 'A', '[', '`', '\\', '\x81', '\x80'};
  std::vector<std::string> texts{""};
  for (size_t from = 0, length = 1; length <= 3; ++length) {
    const size_t to = texts.size();
    for (size_t i = from; i < to; ++i)
      for (char b : bytes) texts.push_back(texts[i] + b);
    from = to;
  }
  for (const std::string& a : texts) {
    for (const std::string& b : texts) {
      EXPECT_EQ(EqualsNoCase(a, b), a.size() == b.size() && UpperAscii(a) == UpperAscii(b)) << a << " " << b;
      EXPECT_EQ(StartsWithNoCase(a, b), b.size() <= a.size() && UpperAscii(a.substr(0, b.size())) == UpperAscii(b))
          << a << " " << b;
    }
  }
}

TEST(AsciiFold, OnlyTheLettersAToZChange) {
  const struct {
    unsigned char in, out;
  } cases[] = {{'A', 'a'}, {'Z', 'z'}, {'M', 'm'}, {'a', 'a'}, {'z', 'z'}, {'@', '@'},
               {'[', '['}, {'`', '`'}, {'{', '{'}, {0xC1, 0xC1}, {0x81, 0x81}, {0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(FoldAscii(c.in), c.out) << int(c.in);
    EXPECT_EQ(FoldAscii(static_cast<char>(c.in)), static_cast<char>(c.out)) << int(c.in);
  }
}

}  // namespace

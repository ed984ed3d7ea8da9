// Loading files: the load report, the open error, the declared encoding and the UTF-8 conversion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "import/XmlReader.h"
#include "support/TempDir.h"

namespace {

// The text of the only child of the top element after loading a file holding content.
std::string LoadedText(const TempDir& dir, const std::string& content, std::string* result = nullptr) {
  std::string path = dir.Write("t.xml", content);
  CXmlReader reader;
  reader.LoadFile(path.c_str());
  if (result) *result = reader.ResultText();
  if (!reader.NextChild()) return "<no child>";
  return reader.ChildText();
}

TEST(XmlLoad, EmptyFile) {
  TempDir dir;
  std::string path = dir.Write("empty.ewp", "");
  CXmlReader reader;
  EXPECT_FALSE(reader.LoadFile(path.c_str()));
  EXPECT_EQ(reader.ResultText(), "0 bytes, Empty document");
}

TEST(XmlLoad, ReportAndParseMessage) {
  TempDir dir;
  std::string good = "<a><b>x</b></a>";
  std::string path = dir.Write("good.ewp", good);
  CXmlReader reader;
  EXPECT_TRUE(reader.LoadFile(path.c_str()));
  EXPECT_EQ(reader.ResultText(), std::to_string(good.size()) + " bytes");

  path = dir.Write("bad.ewp", "<a></b></a>");
  EXPECT_FALSE(reader.LoadFile(path.c_str()));
  EXPECT_EQ(reader.ResultText(), "11 bytes, No start tag for end tag 'b' at offset 3");

  path = dir.Write("decl.ewp", "<?xml version=\"1.0\"?>");
  EXPECT_FALSE(reader.LoadFile(path.c_str()));
  EXPECT_EQ(reader.ResultText(), "21 bytes, No root element");
}

TEST(XmlLoad, MissingFileLeavesTheDocument) {
  TempDir dir;
  std::string path = dir.Write("good.ewp", "<a><b>x</b></a>");
  CXmlReader reader;
  ASSERT_TRUE(reader.LoadFile(path.c_str()));
  EXPECT_FALSE(reader.LoadFile((dir / "missing.ewp").c_str()));
  std::string expected = std::strerror(ENOENT);
  expected = expected.substr(0, expected.find_first_of("\r\n"));
  EXPECT_EQ(reader.ResultText(), expected);
  EXPECT_EQ(reader.Document(), "<a><b>x</b></a>");
}

TEST(XmlLoad, Utf8IsConvertedUnlessAnotherEncodingIsDeclared) {
  TempDir dir;
  // U+00E9 is in the "C" locale's range, U+4E2D is not, U+1F600 is beyond the 16-bit range.
  const std::string chars = "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80";
  struct {
    std::string declaration;
    std::string text;
  } cases[] = {
      {"", "\xE9??"},
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "\xE9??"},
      {"<?xml version=\"1.0\" encoding='utf-8'?>", "\xE9??"},
      {"<?xml version=\"1.0\"?>", "\xE9??"},
      {"<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>", chars},
      {"<?xml version=\"1.0\" encoding=\"UTF8\"?>", chars},
  };
  for (auto& c : cases) {
    EXPECT_EQ(LoadedText(dir, c.declaration + "<r><v>" + chars + "</v></r>"), c.text) << c.declaration;
  }
}

TEST(XmlLoad, MalformedUtf8) {
  TempDir dir;
  struct {
    std::string bytes;
    std::string text;
  } cases[] = {
      {"\xC3" "A", "?A"},              // a following byte below 0x80 is not consumed
      {"\xF8\x80", "??"},              // lead byte with bits 5, 4 and 3 set; then a stray following byte
      {"a\xE4\xB8", "a?"},             // cut short by the end of the content
      {"\x80\xBC", "??"},              // following bytes lead nothing, one "?" each
      {"\xC3\xC3\xA9", "?\xE9"},       // a lead byte cannot follow: it starts the next sequence
      {"\xC2\x80\xC3\xBF", "\x80\xFF"},  // the smallest and largest 2-byte characters
      // Overlong forms, surrogates and code points past U+10FFFF are malformed, one "?" each.
      {"\xC1\x81", "?"},               // 'A' in two bytes
      {"\xC0\x80", "?"},               // a zero byte in two bytes
      {"\xE0\x9F\xBF", "?"},           // U+07FF in three bytes
      {"\xF0\x8F\xBF\xBF", "?"},       // U+FFFF in four bytes
      {"\xED\xA0\x80", "?"},           // U+D800
      {"\xED\xBF\xBF", "?"},           // U+DFFF
      {"\xF4\x90\x80\x80", "?"},       // U+110000
      {"\xF7\xBF\xBF\xBF", "?"},       // U+1FFFFF
  };
  for (auto& c : cases) {
    EXPECT_EQ(LoadedText(dir, "<r><v>" + c.bytes + "</v></r>"), c.text) << c.bytes;
  }
}

// Overlong forms of markup characters in text content stay text: no element, no zero byte.
TEST(XmlLoad, OverlongFormsNeverBecomeMarkup) {
  TempDir dir;
  struct {
    std::string bytes;
    std::string text;
  } cases[] = {
      {"\xC0\xBCx\xC0\xBE", "?x?"},               // <x> in two-byte forms
      {"\xC0\xBCx/\xC0\xBE", "?x/?"},             // <x/>
      {"\xE0\x80\xBCx\xE0\x80\xBE", "?x?"},       // in three-byte forms
      {"\xF0\x80\x80\xBCx/\xF0\x80\x80\xBE", "?x/?"},  // in four-byte forms
      {"\x80\xBCx\x80\xBE", "??x??"},             // in stray following bytes
      {"a\xC0\x80" "b", "a?b"},                   // zero byte
      {"\xC0\xA6" "amp;", "?amp;"},                 // an ampersand that would start a reference
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    std::string path = dir.Write("t.xml", "<r><v>" + c.bytes + "</v></r>");
    CXmlReader reader;
    EXPECT_TRUE(reader.LoadFile(path.c_str())) << reader.ResultText();
    EXPECT_EQ(reader.ElementCount(), 2);
    EXPECT_EQ(reader.Document().find('\0'), std::string::npos);
    ASSERT_TRUE(reader.NextChild("v"));
    EXPECT_EQ(reader.ChildText(), c.text);
  }
}

TEST(XmlLoad, ByteCountIsTheFileLength) {
  TempDir dir;
  std::string result;
  EXPECT_EQ(LoadedText(dir, "<r><v>\xE4\xB8\xAD</v></r>", &result), "?");
  EXPECT_EQ(result, "17 bytes");
}

// Every "?" the conversion puts is listed with the code point the file held there.
TEST(XmlLoad, LostCharactersNameWhatEachQuestionMarkReplaced) {
  TempDir dir;
  const uint32_t kMalformed = XmlLostCharacter::kMalformed;
  struct {
    std::string bytes;
    std::vector<std::pair<size_t, uint32_t>> lost;  // offset in the content, code point
  } cases[] = {
      {"plain \xC3\xA9", {}},
      {"a\xE4\xB8\xAD" "b", {{1, 0x4E2D}}},
      {"\xF0\x9F\x98\x80\xC3" "A\xE4\xB8\xAD\xE4\xB8\xAD", {{0, 0x1F600}, {1, kMalformed}, {3, 0x4E2D}, {4, 0x4E2D}}},
      {"\xED\xA0\x80\x80", {{0, kMalformed}, {1, kMalformed}}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    CXmlReader reader;
    ASSERT_TRUE(reader.LoadFile(dir.Write("t.xml", "<r><v>" + c.bytes + "</v></r>").c_str()));
    const size_t content = reader.Document().find("<v>") + 3;
    std::vector<std::pair<size_t, uint32_t>> lost;
    for (const XmlLostCharacter& l : reader.LostCharacters()) {
      EXPECT_EQ(reader.Document()[size_t(l.offset)], '?');
      lost.push_back({size_t(l.offset) - content, l.code});
    }
    EXPECT_EQ(lost, c.lost);
  }
  // A text set directly, and a file without such characters, leave the list empty.
  CXmlReader reader;
  ASSERT_TRUE(reader.LoadFile(dir.Write("t.xml", "<r>\xE4\xB8\xAD</r>").c_str()));
  EXPECT_EQ(reader.LostCharacters().size(), 1u);
  reader.SetText("<r/>");
  EXPECT_TRUE(reader.LostCharacters().empty());
  ASSERT_TRUE(reader.LoadFile(dir.Write("t.xml", "<r>\xE4\xB8\xAD</r>").c_str()));
  ASSERT_TRUE(reader.LoadFile(dir.Write("t.xml", "<r>x</r>").c_str()));
  EXPECT_TRUE(reader.LostCharacters().empty());
}

// In the code page 936 locale every character of the code page arrives as the C runtime converts it,
// also where thousands of different characters follow each other and come again; the rest is "?".
TEST(XmlLoad, Utf8ConvertsToCodePage936UnderItsLocale) {
  ASSERT_NE(std::setlocale(LC_CTYPE, ".936"), nullptr);
  std::string utf8, expected;
  std::vector<uint32_t> unheld;
  auto add = [&](uint32_t code) {
    if (code < 0x800) {
      utf8 += char(0xC0 | (code >> 6));
    } else {
      utf8 += char(0xE0 | (code >> 12));
      utf8 += char(0x80 | ((code >> 6) & 0x3F));
    }
    utf8 += char(0x80 | (code & 0x3F));
    char bytes[MB_LEN_MAX];
    int made = std::wctomb(bytes, wchar_t(code));
    if (made > 0) {
      expected.append(bytes, size_t(made));
    } else {
      expected += '?';
      unheld.push_back(code);
    }
  };
  for (int round = 0; round < 2; ++round) {
    for (uint32_t code = 0x4E00; code < 0x4E00 + 3000; ++code) add(code);
    for (uint32_t code : {0x00B7u, 0x00E9u, 0x3001u, 0xD55Cu, 0x0E01u, 0xFF01u}) add(code);
  }
  TempDir dir;
  CXmlReader reader;
  const bool loaded = reader.LoadFile(dir.Write("t.xml", "<r><v>" + utf8 + "</v></r>").c_str());
  std::setlocale(LC_CTYPE, "C");
  ASSERT_TRUE(loaded) << reader.ResultText();
  ASSERT_TRUE(reader.NextChild("v"));
  EXPECT_EQ(reader.ChildText(), expected);
  EXPECT_EQ(unheld, (std::vector<uint32_t>{0xD55C, 0x0E01, 0xD55C, 0x0E01}));  // Hangul, Thai
  EXPECT_EQ(expected.size(), 2 * (2 * 3004 + 2));  // every other character in two bytes
  ASSERT_EQ(reader.LostCharacters().size(), unheld.size());
  for (size_t k = 0; k < unheld.size(); ++k) EXPECT_EQ(reader.LostCharacters()[k].code, unheld[k]);
}

// A file over a megabyte is read and converted piece by piece: sequences cut by the ends of the pieces,
// a declaration that shows UTF-8 only once it is read, a byte from 0x80 up before the first '<', a
// sequence cut by the end of the file, and a declared Latin-1 that stays as read.
TEST(XmlLoad, LargeFilesConvertAsTheSmallOnesDo) {
  struct Unit {
    const char* bytes;
    const char* text;  // in the "C" locale
  };
  const Unit units[] = {{"a", "a"},        {"\xC3\xA9", "\xE9"},     {"\xE4\xB8\xAD", "?"}, {"\xF0\x9F\x98\x80", "?"},
                        {"\xC3" "b", "?b"}, {"\x80", "?"},          {"  ", "  "},          {"\xE4\xB8\xAD" "c", "?c"}};
  std::string body, converted;
  for (size_t k = 0; body.size() < (1 << 20) + 300000; ++k) {  // strides that cut sequences everywhere
    const Unit& u = units[(k * 5 + k / 7) % (sizeof units / sizeof units[0])];
    body += u.bytes;
    converted += u.text;
  }
  const std::string spaces(70000, ' ');
  struct {
    std::string before, after;      // around <r>body</r> in the file
    std::string convertedBefore, convertedAfter;
    bool converts;
  } cases[] = {
      {"", "", "", "", true},
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + spaces, "\xE4\xB8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + spaces, "?", true},
      {"<?xml version=\"1.0\"" + spaces + "?>", "", "<?xml version=\"1.0\"" + spaces + "?>", "", true},
      {spaces + "\xC3\xA9", "", spaces + "\xE9", "", true},
      {"<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>", "", "", "", false},
  };
  TempDir dir;
  for (auto& c : cases) {
    SCOPED_TRACE(c.before.substr(0, 40));
    const std::string file = c.before + "<r>" + body + "</r>" + c.after;
    CXmlReader reader;
    ASSERT_TRUE(reader.LoadFile(dir.Write("big.xml", file).c_str())) << reader.ResultText();
    EXPECT_EQ(reader.ResultText(), std::to_string(file.size()) + " bytes");
    const std::string expected = c.converts ? c.convertedBefore + "<r>" + converted + "</r>" + c.convertedAfter : file;
    EXPECT_TRUE(reader.Document() == expected);
    size_t marks = 0;
    for (const XmlLostCharacter& l : reader.LostCharacters()) marks += reader.Document()[size_t(l.offset)] == '?';
    EXPECT_EQ(marks, reader.LostCharacters().size());
    EXPECT_EQ(marks, c.converts ? size_t(std::count(expected.begin(), expected.end(), '?')) - (c.before[1] == '?' ? 2 : 0) : 0);
  }
}

}  // namespace

// Loading files: the load report, the open error, the declared encoding and the UTF-8 conversion.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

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
      {"\xC3" "A", "?A"},          // a following byte below 0x80 is not consumed
      {"\xF8\x80", "??"},          // lead byte with bits 5, 4 and 3 set; then a stray 2-byte lead
      {"a\xE4\xB8", "a?"},         // cut short by the end of the content
      {"\xC1\x81", "A"},           // overlong forms decode like any other
  };
  for (auto& c : cases) {
    EXPECT_EQ(LoadedText(dir, "<r><v>" + c.bytes + "</v></r>"), c.text);
  }
}

TEST(XmlLoad, ByteCountIsTheFileLength) {
  TempDir dir;
  std::string result;
  EXPECT_EQ(LoadedText(dir, "<r><v>\xE4\xB8\xAD</v></r>", &result), "?");
  EXPECT_EQ(result, "17 bytes");
}

}  // namespace

// The output lines that name each text whose characters the UTF-8 conversion replaced with "?".
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "import/LostCharacters.h"
#include "import/XmlReader.h"
#include "project/Host.h"
#include "support/TempDir.h"

namespace {

std::vector<std::string> g_lines;
void OSTREVIN_CDECL RecordLine(const char* text, int flag) {
  if (flag == 1) g_lines.push_back(text);
}

// The lines for a UTF-8 document read in the code page 936 locale.
std::vector<std::string> LinesFor(const std::string& utf8) {
  TempDir dir;
  const std::string path = dir.Write("p.ewp", utf8);
  std::setlocale(LC_CTYPE, ".936");
  CXmlReader reader;
  reader.LoadFile(path.c_str());
  g_lines.clear();
  Interface().HostWriteOutput = RecordLine;
  ReportLostCharacters("p.ewp", reader);
  Interface().HostWriteOutput = nullptr;
  std::setlocale(LC_CTYPE, "C");
  return g_lines;
}

TEST(LostCharacters, OneLinePerTextWithItsPlaceAndItsCharacters) {
  const std::string korean = "\xED\x95\x9C";  // U+D55C, not in code page 936
  struct Case {
    std::string document;
    std::vector<std::string> lines;
  } cases[] = {
      {"<p><group>\n  <name>\xE9\xA9\xB1" + korean + korean + "</name></group></p>",
       {"p.ewp: line 2, column 9, <name> of <group>: \"\xC7\xFD??\": U+D55C U+D55C cannot be held in code page 936; "
        "each became \"?\""}},
      // Characters in a child and in its parent's text around it: one line for each in turn.
      {"<p>" + korean + "<f><name>a" + korean + "</name></f>\xC3" "b</p>",
       {"p.ewp: line 1, column 4, <p>: U+D55C cannot be held in code page 936; it became \"?\"",
        "p.ewp: line 1, column 14, <name> of <f>: \"a?\": U+D55C cannot be held in code page 936; it became \"?\"",
        "p.ewp: line 1, column 27, <p>: bytes that are not UTF-8 were found; it became \"?\""}},
      // In an attribute value: the element is named, its text not quoted.
      {"<p><f a=\"" + korean + "\">x</f></p>",
       {"p.ewp: line 1, column 10, <f> of <p>: U+D55C cannot be held in code page 936; it became \"?\""}},
      // Outside every element.
      {"<p/>" + korean, {"p.ewp: line 1, column 5: U+D55C cannot be held in code page 936; it became \"?\""}},
      {"<p><name>\xE4\xB8\xAD</name></p>", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(LinesFor(c.document), c.lines) << c.document;
}

TEST(LostCharacters, ManyTextsEndInACount) {
  std::string document = "<p>";
  for (int k = 0; k < kMaxLostCharacterLines + 7; ++k) document += "<name>\xED\x95\x9C</name>";
  std::vector<std::string> lines = LinesFor(document + "</p>");
  ASSERT_EQ(lines.size(), size_t(kMaxLostCharacterLines + 1));
  EXPECT_EQ(lines.back(), "p.ewp: 7 more elements hold characters that became \"?\"");
}

TEST(LostCharacters, CharacterSetsAreNamedByCodePageOrLocale) {
  EXPECT_EQ(CharacterSetName("Chinese (Simplified)_China.936"), "code page 936");
  EXPECT_EQ(CharacterSetName(".936"), "code page 936");
  EXPECT_EQ(CharacterSetName("C"), "the locale \"C\"");
  EXPECT_EQ(CharacterSetName("zh_CN.GBK"), "the locale \"zh_CN.GBK\"");
}

}  // namespace

#include <gtest/gtest.h>

#include "ProjectFixture.h"
#include "support/TempDir.h"
#include "cmdline/Arguments.h"

TEST(Arguments, QuotedArgumentsAndPairs) {
  std::string args;
  AddQuotedArg(args, "");
  AddQuotedArg(args, "-e");
  AddQuotedArg(args, "a \"b\"");  // not escaped
  AddOptionPair(args, "", "--fpu");
  AddOptionPair(args, "VFPv2", "--fpu");
  EXPECT_EQ(args, R"( "-e" "a "b"" "--fpu" "VFPv2")");
}

TEST(Arguments, SectionOptionReadsMissingAsEmpty) {
  CXmlElement section("IAR_GENERAL");
  section.SetAttribute("EndianMode", "big");
  std::string args;
  AddSectionOption(args, &section, "EndianMode", "--endian");
  AddSectionOption(args, &section, "Fpu", "--fpu");
  AddSectionOption(args, nullptr, "Fpu", "--fpu");
  EXPECT_EQ(args, R"( "--endian" "big")");
}

TEST(Arguments, DirectoryArgumentNeverEndsInBackslashQuote) {
  struct {
    const char* prefix;
    const char* directory;
    const char* expected;
  } cases[] = {
      {"-I", "C:\\lib\\inc", R"( "-IC:\lib\inc"\)"},
      {"-I", "C:\\lib\\inc\\", R"( "-IC:\lib\inc"\)"},  // one trailing separator dropped
      {"", "D:\\p\\Debug", R"( "D:\p\Debug"\)"},
      {"-I", "C:\\", R"( "-IC:"\)"},
      {"-I", "", ""},
      {"", "\\", ""},
      // The last byte of 錦 and 乗 is 0x5C, yet neither is a trailing separator.
      {"-I", "C:\\lib\\錦", R"( "-IC:\lib\錦"\)"},
      {"-I", "C:\\乗\\", R"( "-IC:\乗"\)"},
  };
  for (const auto& c : cases) {
    std::string args;
    AddDirectoryArg(args, c.prefix, c.directory);
    EXPECT_EQ(args, c.expected) << c.prefix << c.directory;
  }
}

TEST(Arguments, DefinesDropDuplicatesWithinOneCall) {
  std::string args;
  AddDefines(args, "A  A B=1 A");
  AddDefines(args, "A");  // separate calls do not see each other
  EXPECT_EQ(args, R"( "-DA" "-DB=1" "-DA")");
  std::string cased;
  AddDefines(cased, "a A");
  EXPECT_EQ(cased, R"( "-Da" "-DA")");
}

TEST(Arguments, ExtraArgsAndOptionLists) {
  struct {
    const char* list;
    const char* separator;
    const char* option;
    const char* expected;
  } cases[] = {
      {"A=1\r\n\r\nB=2", "\r\n", "--define_symbol", R"( "--define_symbol" "A=1" "--define_symbol" "B=2")"},
      {" --a  --b ", " ", "", R"( "--a" "--b")"},
      {"x.a;;y.a;", ";", "", R"( "x.a" "y.a")"},
      {"", "\r\n", "--keep", ""},
  };
  for (const auto& c : cases) {
    std::string args;
    AddOptionList(args, c.list, c.separator, c.option);
    EXPECT_EQ(args, c.expected) << c.list;
  }
  std::string extra;
  AddExtraArgs(extra, "--silent  -DX");
  EXPECT_EQ(extra, R"( "--silent" "-DX")");
}

class IncludeDirs : public ProjectFixture {};

TEST_F(IncludeDirs, AbsoluteKeptRelativeResolvedOrDropped) {
  TempDir dir;
  dir.Write("inc\\keep.h", "");
  SetProjectDir(dir.path());
  std::string args;
  // Absolute entries are not tested for existence; relative ones are resolved against the macros.
  AddIncludeDirs(args, "C:\\nowhere\\inc\\;missing\\inc;$PROJ_DIR$inc;;");
  std::string expected = R"( "-IC:\nowhere\inc"\ "-I)" + dir.path() + R"(inc"\)";
  EXPECT_EQ(args, expected);
}

TEST_F(IncludeDirs, SecondRelativeDirectoryMissing) {
  std::string args;
  AddIncludeDirs(args, "D:\\sdk\\inc;not\\there");
  EXPECT_EQ(args, R"( "-ID:\sdk\inc"\)");
}

// A compile run ahead writes into private folders: which arguments are turned there, which command
// lines are left to run in their turn, and how the private folders are named back.
#include <gtest/gtest.h>

#include "PreRunOutputs.h"

namespace {

const char kCc[] = "C:\\tk\\bin\\iccarm.exe";
const char kRoot[] = "C:\\T\\7";

TEST(PreRunOutputs, OutputArgumentsGoToPrivateFoldersAndInputsStay) {
  struct Case {
    const char* arguments;   // after the tool path
    const char* redirected;  // expected, after the tool path
    size_t folders;
    const char* object;
  } cases[] = {
      // compiler: object, and a listing folder equal to the object's folder: one private folder
      {R"( "--IDE2" "C:\p\\src\a.c" "-o" "C:\p\\Debug\a.o" "-lC" "C:\p\\Debug"\ "-IC:\p\inc"\ "-I" "C:\tk\INC"\)",
       R"( "--IDE2" "C:\p\\src\a.c" "-o" "C:\T\7\o000\a.o" "-lC" "C:\T\7\o000"\ "-IC:\p\inc"\ "-I" "C:\tk\INC"\)", 1,
       R"(C:\p\\Debug\a.o)"},
      // assembler: a listing folder joined to -L, elsewhere than the object
      {R"( "--IDE2" "C:\p\s.s" "-o" "C:\p\Obj\s.o" "-LC:\p\List"\ "-t8")",
       R"( "--IDE2" "C:\p\s.s" "-o" "C:\T\7\o000\s.o" "-LC:\T\7\o001"\ "-t8")", 2, R"(C:\p\Obj\s.o)"},
      // a listing named as a file, and --output for the object
      {R"( "--IDE2" "C:\p\a.c" "--output" "C:\p\o\a.o" "-l" "C:\p\l\a.lst")",
       R"( "--IDE2" "C:\p\a.c" "--output" "C:\T\7\o000\a.o" "-l" "C:\T\7\o001\a.lst")", 2, R"(C:\p\o\a.o)"},
  };
  for (const Case& c : cases) {
    RedirectedCommand r;
    ASSERT_TRUE(RedirectOutputs(std::string(kCc) + c.arguments, kRoot, &r)) << c.arguments;
    EXPECT_EQ(std::string(kCc) + c.redirected, r.commandLine);
    EXPECT_EQ(c.folders, r.folders.size()) << c.arguments;
    EXPECT_EQ(c.object, r.object);
  }
}

TEST(PreRunOutputs, CommandsItCannotRedirectAreLeftToRunInTurn) {
  const char* cases[] = {
      R"( "--IDE2" "C:\p\a.c")",                                          // no object
      R"( "--IDE2" "C:\p\a.c" "-o")",                                     // no value
      R"( "--IDE2" "C:\p\a.c" "-o" "a.o")",                               // a relative object
      R"( "--IDE2" "C:\p\a.c" "-o" "C:\p\a.o" "-L"\)",                    // listing into the current folder
      R"( "--IDE2" "C:\p\a.c" "-o" "C:\p\a.o" "--dependencies" "C:\p\d")", // an output it does not know
      R"( "--IDE2" "C:\p\a.c" "-o" "C:\p\a.o" "-lC" "C:\p\List")",         // folder or file: unknown
      R"( "--IDE2" C:\p\a.c "-o" "C:\p\a.o")",                            // not in the plug-in's form
  };
  for (const char* c : cases) {
    RedirectedCommand r;
    EXPECT_FALSE(RedirectOutputs(std::string(kCc) + c, kRoot, &r)) << c;
  }
}

TEST(PreRunOutputs, PrivateFoldersAreNamedBackEverywhereInTheText) {
  RedirectedCommand r;
  ASSERT_TRUE(RedirectOutputs(std::string(kCc) + R"( "C:\p\a.c" "-o" "C:\p\Obj\a.o" "-lC" "C:\p\List"\)", kRoot, &r));
  std::string object = "option -o\noption C:\\T\\7\\o000\\a.o\noption C:\\T\\7\\o001\nObject file = C:\\T\\7\\o000\\a.o\n";
  EXPECT_EQ("option -o\noption C:\\p\\Obj\\a.o\noption C:\\p\\List\nObject file = C:\\p\\Obj\\a.o\n",
            RestoreRealFolders(object, r));
  EXPECT_EQ("no private folder here", RestoreRealFolders("no private folder here", r));
}

TEST(PreRunOutputs, ABinaryOutputIsNeverRewritten) {
  RedirectedCommand r;
  ASSERT_TRUE(RedirectOutputs(std::string(kCc) + R"( "C:\p\a.c" "-o" "C:\p\Obj\a.o")", kRoot, &r));
  std::string text = "Object file = C:\\T\\7\\o000\\a.o\n";
  EXPECT_TRUE(RestoreRealFoldersInFile(&text, r));
  EXPECT_EQ("Object file = C:\\p\\Obj\\a.o\n", text);

  static const char kElf[] = "\x7f" "ELF\0\0name C:\\T\\7\\o000\\a.o\0";
  const std::string elf(kElf, sizeof kElf - 1);
  std::string binary = elf;
  EXPECT_FALSE(RestoreRealFoldersInFile(&binary, r)) << "a binary that names a private folder runs again";
  EXPECT_EQ(elf, binary);

  static const char kPlain[] = "\x7f" "ELF\0\0no folder\0";
  const std::string plain(kPlain, sizeof kPlain - 1);
  binary = plain;
  EXPECT_TRUE(RestoreRealFoldersInFile(&binary, r));
  EXPECT_EQ(plain, binary);
}

TEST(PreRunOutputs, OpenedFilesAreTheFilePathFieldsUnescaped) {
  std::string out =
      "banner $$TOOL_BEGIN $$VERSION \"2\" $$FILEPATH \"C:\\\\p\\\\inc\\\\a \\\"b\\\".h\" $$TOOL_END\n"
      "$$TOOL_BEGIN $$VERSION \"2\" $$FILEPATH \"C:\\p\\x.h\" $$TOOL_END\n";
  std::vector<std::string> files = OpenedFiles(out);
  ASSERT_EQ(2u, files.size());
  EXPECT_EQ("C:\\p\\inc\\a \"b\".h", files[0]);
  EXPECT_EQ("C:\\p\\x.h", files[1]);
}

}  // namespace

// The path macros both ways, with the toolkit found at C:\EW\ and the project in D:\work\p\.
#include <gtest/gtest.h>

#include <string>

#include "ToolchainTestSupport.h"
#include "toolchain/PathMacros.h"
#include "toolchain/Paths.h"
#include "toolchain/Toolchain.h"

namespace {

// Checks that stored paths expand to real ones and collapse back, against a toolkit root and a
// project directory fixed before each test. SetUp creates the tool files, lets CheckToolDirectory
// fill the shared toolchain location and then sets the project file. A toolkit found earlier would
// be kept, which the check of the root catches.
class Macros : public ::testing::Test {
 protected:
  void SetUp() override {
    // Other suites keep a toolkit of their own at C:\EW: leave one that was there before.
    existed = GetFileAttributesA("C:\\EW") != INVALID_FILE_ATTRIBUTES;
    MakeToolDirectory("C:\\EW\\ARM\\bin");
    ASSERT_TRUE(CheckToolDirectory("C:\\EW\\ARM\\bin"));
    ASSERT_EQ(Toolchain().toolkitRoot, "C:\\EW\\");
    SetProjectFile("D:\\work\\p\\p.uvproj");
  }
  void TearDown() override {
    if (!existed) RemoveTree("C:\\EW\\");
  }
  bool existed = false;
};

// The root ends in a backslash and the toolkit rule adds "\ARM", which gives the doubled backslash
// in C:\EW\\ARM\inc. One rule is applied per path, so a second macro stays as text.
TEST_F(Macros, Expand) {
  struct Case {
    const char* path;
    const char* expanded;
  } cases[] = {
      {"$TOOLKIT_DIR$\\inc", "C:\\EW\\\\ARM\\inc"},
      {"$EW_DIR$ARM\\config", "C:\\EW\\ARM\\config"},
      {"ARM\\CONFIG\\x.icf", "C:\\EW\\\\ARM\\CONFIG\\x.icf"},
      {"$PROJ_DIR$src\\a.c", "D:\\work\\p\\src\\a.c"},
      {"$PROJ_DIR$..\\lib\\y.c", "D:\\work\\p\\..\\lib\\y.c"},
      {"$TOOLKIT_DIR$$PROJ_DIR$", "C:\\EW\\\\ARM$PROJ_DIR$"},  // the first rule wins
      {"arm\\inc", "arm\\inc"},                                // "ARM" is matched case-sensitively
      {"$ew_dir$inc", "$ew_dir$inc"},
      {"C:\\x.c", "C:\\x.c"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ExpandPathMacros(c.path), c.expanded) << c.path;
}

// Directories match without regard to case, but the remainder keeps its own: c:\ew\arm\INC ends in
// \INC.
TEST_F(Macros, Collapse) {
  struct Case {
    const char* path;
    const char* collapsed;
  } cases[] = {
      {"C:\\EW\\ARM\\inc", "$TOOLKIT_DIR$\\inc"},
      {"c:\\ew\\arm\\INC", "$TOOLKIT_DIR$\\INC"},
      {"C:\\EW\\common\\x", "$EW_DIR$common\\x"},
      {"D:\\work\\lib\\y.c", "$PROJ_DIR$..\\lib\\y.c"},
      {"D:\\work\\p\\src\\a.c", "$PROJ_DIR$src\\a.c"},
      {"ARM\\inc", "$TOOLKIT_DIR$\\inc"},
      {"arm\\inc", "$TOOLKIT_DIR$\\inc"},
      {"E:\\other\\x", "E:\\other\\x"},
  };
  for (const Case& c : cases) EXPECT_EQ(CollapsePathMacros(c.path), c.collapsed) << c.path;
}

TEST_F(Macros, TheShortestFormWins) {
  SetProjectFile("C:\\EW\\proj\\p.uvproj");
  // "$TOOLKIT_DIR$\inc" has 17 characters and "$PROJ_DIR$..\ARM\inc" has 20.
  EXPECT_EQ(CollapsePathMacros("C:\\EW\\ARM\\inc"), "$TOOLKIT_DIR$\\inc");  // ..\ARM\inc is longer
  EXPECT_EQ(CollapsePathMacros("C:\\EW\\proj\\a.c"), "$PROJ_DIR$a.c");
  SetProjectFile("C:\\EW\\ARM\\p\\p.uvproj");
  EXPECT_EQ(CollapsePathMacros("C:\\EW\\ARM\\p\\a.c"), "$PROJ_DIR$a.c");
  EXPECT_EQ(CollapsePathMacros("C:\\EW\\x.c"), "$EW_DIR$x.c");  // ..\..\x.c is longer
}

TEST_F(Macros, RoundTrips) {
  const char* paths[] = {"C:\\EW\\ARM\\inc", "C:\\EW\\ARM\\CONFIG\\generic.icf", "C:\\EW\\common\\bin\\x.exe",
                         "D:\\work\\p\\src\\a.c", "D:\\work\\lib\\y.c", "D:\\w.c", "E:\\other\\x.h"};
  for (const char* path : paths) {
    std::string stored = CollapsePathMacros(path);
    // FullPath is needed because expansion leaves ".." and doubled backslashes: D:\work\lib\y.c
    // returns as D:\work\p\..\lib\y.c.
    EXPECT_EQ(FullPath(ExpandPathMacros(stored)), path) << stored;
  }
}

}  // namespace

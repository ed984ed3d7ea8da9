// The pages' path searches over names whose characters end in the byte 0x5C: in code page 936
// 昞 is 0x95 0x5C and 誠 is 0xD5 0x5C. A search by bytes takes that second byte for a "\"; the
// "byte cut" comments give what such a search made of each name.
#include <gtest/gtest.h>

#include <string>

#include "ui/pages/DebugLogic.h"
#include "ui/pages/OutputLogic.h"
#include "ui/pages/UserLogic.h"
#include "win32/AnsiChars.h"

namespace {

// The test texts only mean what they say in code page 936.
void ExpectTrailBackslashes() {
  const std::string bing = "昞", cheng = "誠";
  ASSERT_EQ(bing, "\x95\x5c");
  ASSERT_EQ(cheng, "\xd5\x5c");
  ASSERT_TRUE(IsAnsiLeadByte(bing[0]));
  ASSERT_TRUE(IsAnsiLeadByte(cheng[0]));
}

}  // namespace

TEST(AnsiPaths, OutNameSplitsAtARealBackslash) {
  ExpectTrailBackslashes();
  struct {
    const char* outName;
    const char* directory;
    const char* name;
  } cases[] = {
      {"0,.\\Debug\\昞", ".\\Debug", "昞"},         // byte cut: ".\Debug\<0x95>" and ""
      {"0,.\\誠\\昞", ".\\誠", "昞"},                // byte cut: ".\誠\<0x95>" and ""
      {"0,昞", "", "unkown"},                        // byte cut: "<0x95>" and ""
      {"誠昞", "", "unkown"},                        // byte cut: "誠<0x95>" and ""
      {"0,.\\昞\\motor", ".\\昞", "motor"},
  };
  for (const auto& c : cases) {
    OutNameParts p = SplitOutName(c.outName);
    EXPECT_EQ(p.directory, c.directory) << c.outName;
    EXPECT_EQ(p.name, c.name) << c.outName;
  }
}

TEST(AnsiPaths, ProjectRelativeFormsUseTheProjectsRealFolder) {
  ExpectTrailBackslashes();
  struct {
    const char* path;
    const char* project;
    const char* form;
  } cases[] = {
      {"C:\\P\\tools\\a.exe", "C:\\P\\昞.prj", ".\\tools\\a.exe"},  // byte cut: the path unchanged
      {"C:\\P", "C:\\P\\昞.prj", ".\\"},                             // byte cut: "C:\P"
      {"昞\\a.exe", "昞.prj", "昞\\a.exe"},                          // byte cut: ".\\a.exe"
      {"C:\\誠\\a.exe", "C:\\誠\\demo.prj", ".\\a.exe"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ProjectRelativeForm(c.path, c.project), c.form) << c.path;
    EXPECT_EQ(ProjectRelativeChoice(c.project, c.path), c.form) << c.path;
  }
}

TEST(AnsiPaths, PerConfigurationFileFindsTheNamesOwnDot) {
  ExpectTrailBackslashes();
  struct {
    const char* project;
    const char* file;
  } cases[] = {
      {"C:\\P\\a.昞", "C:\\P\\aDebug.昞"},            // byte cut: unchanged, the "." taken for a folder's
      {"C:\\P\\誠.昞", "C:\\P\\誠Debug.昞"},          // byte cut: unchanged
      {"C:\\誠\\demo.prj", "C:\\誠\\demoDebug.prj"},
      {"C:\\a.b\\昞", "C:\\a.b\\昞"},                 // the only "." is a folder's
  };
  for (const auto& c : cases) EXPECT_EQ(PerConfigurationFile(c.project, "Debug"), c.file) << c.project;
}

TEST(AnsiPaths, OutputFoldersEndAndClimbAtRealBackslashes) {
  ExpectTrailBackslashes();
  EXPECT_EQ(ChosenFolderForm("C:\\P\\昞", "C:\\P\\demo.prj"), ".\\昞");  // byte cut: ".\<0x95>"
  EXPECT_EQ(ChosenFolderForm("C:\\P\\昞\\", "C:\\P\\demo.prj"), ".\\昞");
  EXPECT_EQ(FolderChooserStart(".\\Debug", "C:\\昞"), "C:\\昞\\Debug");  // byte cut: "C:\昞Debug"
  EXPECT_EQ(FolderChooserStart("Debug", "C:\\昞\\"), "C:\\昞\\Debug");
  struct {
    const char* folder;
    const char* above;
  } cases[] = {
      {"C:\\P\\昞x", "C:\\P\\"},     // byte cut: "C:\P\昞", a sibling folder
      {"C:\\P\\昞\\", "C:\\P\\"},    // byte cut: "C:\P\昞", the folder itself
      {"C:\\P\\昞", "C:\\P\\"},
      {"C:\\P\\Debug\\", "C:\\P\\"}, {"C:\\P\\Debug", "C:\\P\\"}, {"C:\\P", "C:\\"},
      {"C:\\", ""},                  {"昞", ""},                  {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FolderAbove(c.folder), c.above) << c.folder;
}

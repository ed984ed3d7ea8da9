#include <gtest/gtest.h>

#include "ProjectFixture.h"
#include "cmdline/OutputNames.h"
#include "settings/Sections.h"
#include "project/ProjectModel.h"

class OutputNames : public ProjectFixture {};

TEST_F(OutputNames, NameKindAndTarget) {
  struct {
    const char* outName;
    const char* outExe;  // null: no OutExe attribute
    const char* name;
    const char* target;
  } cases[] = {
      {"0,.\\Debug\\blinky", "1", "C:\\P\\.\\Debug\\blinky", "C:\\P\\.\\Debug\\blinky.out"},
      {"1,D:\\out\\app", "0", "D:\\out\\app", "D:\\out\\app.a"},
      {"1,bin\\a,b", nullptr, "C:\\P\\bin\\a,b", "C:\\P\\bin\\a,b.out"},  // after the first ","
      {".\\x", "", "C:\\P\\.\\Debug\\motor", "C:\\P\\.\\Debug\\motor.out"},  // no ",": the default
      {"0,.\\錦\\乗", "0", "C:\\P\\.\\錦\\乗", "C:\\P\\.\\錦\\乗.a"},  // second bytes 0x5C
      {"1,東,億", "1", "C:\\P\\東,億", "C:\\P\\東,億.out"},             // second bytes 0x7C
  };
  for (const auto& c : cases) {
    CXmlElement section(kSecOutput);
    section.SetAttribute("OutName", c.outName);
    if (c.outExe) section.SetAttribute("OutExe", c.outExe);
    EXPECT_EQ(OutputName(&section), c.name) << c.outName;
    EXPECT_EQ(TargetFile(&section), c.target) << c.outName;
  }
}

TEST_F(OutputNames, DefaultNameFollowsTheActiveConfiguration) {
  Model().activeName = "Release";
  CXmlElement section(kSecOutput);
  EXPECT_EQ(OutputName(&section), "C:\\P\\.\\Release\\motor");
  EXPECT_FALSE(IsLibraryOutput(&section));
}

TEST_F(OutputNames, ListDirectory) {
  CXmlElement section(kSecOutput);
  section.SetAttribute("OutList", "D:\\build\\obj");
  EXPECT_EQ(ListDirectory(&section), "D:\\build\\obj");
  section.SetAttribute("OutList", "Debug");
  EXPECT_EQ(ListDirectory(&section), "C:\\P\\\\Debug");  // project directory, "\" and OutList
  section.SetAttribute("OutList", "錦\\乗");
  EXPECT_EQ(ListDirectory(&section), "C:\\P\\\\錦\\乗");
}

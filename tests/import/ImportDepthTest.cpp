// How deep the groups of a .ewp may nest: what the conversion would build must fit the host's
// project file, counted from its root element.
#include <gtest/gtest.h>

#include <string>

#include "import/ProjConvert.h"
#include "support/InProcessHost.h"

namespace {

// A <project> whose first child nests groups levels deep, the innermost holding inner.
std::string NestedGroups(int groups, const std::string& inner) {
  std::string text = "<project>";
  for (int i = 0; i < groups; ++i) text += "<group><name>g</name>";
  text += inner;
  for (int i = 0; i < groups; ++i) text += "</group>";
  return text + "</project>";
}

// Groups that build Filters at the levels 3 .. groups + 2 below the root (root 1, Files 2).
const int kFilterLimit = kMaxProjectDepth - 2;

TEST(ImportDepth, WhatTheInnermostGroupHoldsCountsOnlyWhereItBuildsElements) {
  const std::string file = "<file><name>a.c</name></file>";
  const std::string fileWithSection = "<file><name>a.c</name><configuration><name>D</name></configuration></file>";
  const std::string fileExcluded = "<file><name>a.c</name><excluded><configuration>D</configuration></excluded></file>";
  const std::string excluded = "<excluded><configuration>D</configuration></excluded>";
  struct {
    const char* label;
    int groups;
    std::string inner;
    bool fits;
  } cases[] = {
      {"empty groups at the limit", kFilterLimit, "", true},
      {"one group past it", kFilterLimit + 1, "", false},
      {"a file at the limit", kFilterLimit - 1, file, true},
      {"a file past it", kFilterLimit, file, false},
      {"a file's section at the limit", kFilterLimit - 2, fileWithSection, true},
      {"a file's section past it", kFilterLimit - 1, fileWithSection, false},
      {"a file's exclusion past it", kFilterLimit - 1, fileExcluded, false},
      {"a group's exclusion at the limit", kFilterLimit - 1, excluded, true},
      {"a group's exclusion past it", kFilterLimit, excluded, false},
      {"an empty exclusion builds nothing", kFilterLimit, "<excluded/>", true},
      {"a group before its group's name is not converted", kFilterLimit - 1,
       "<group><group><name>skipped</name></group><name>n</name></group>", true},
      {"nine thousand levels", 9000, file, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    CXmlReader reader;
    ASSERT_TRUE(reader.SetText(NestedGroups(c.groups, c.inner).c_str())) << reader.ResultText();
    ASSERT_TRUE(reader.NextElement("project"));
    const CXmlReader::Cursor before = reader.SaveCursor();
    EXPECT_EQ(CProjConvert::FitsProjectDepth(reader), c.fits);
    EXPECT_EQ(reader.CurrentPos(), before.current);
    EXPECT_EQ(reader.ChildPos(), before.child);
  }
}

TEST(ImportDepth, EveryTopLevelGroupIsLookedAt) {
  std::string deep = NestedGroups(kFilterLimit + 1, "");
  deep = deep.substr(9, deep.size() - 9 - 10);  // the groups without <project>
  const std::string text = "<project><group><name>a</name></group><configuration/>" + deep + "</project>";
  CXmlReader reader;
  ASSERT_TRUE(reader.SetText(text.c_str())) << reader.ResultText();
  ASSERT_TRUE(reader.NextElement("project"));
  EXPECT_FALSE(CProjConvert::FitsProjectDepth(reader));
}

// The conversion itself walks with a stack of its own: a nesting far past any call stack converts.
TEST(ImportDepth, GroupConversionNeedsNoCallDepth) {
  const int kGroups = 50000;
  InProcessHost host;
  CXmlElement files("Files");
  CXmlReader reader;
  ASSERT_TRUE(reader.SetText(NestedGroups(kGroups, "<excluded><configuration>D</configuration></excluded>").c_str()));
  ASSERT_TRUE(reader.NextElement("project"));
  ASSERT_TRUE(reader.NextChild("group"));
  CProjConvert convert(nullptr, "");
  ASSERT_TRUE(convert.ConvertGroup(reader, &files));
  int filters = 0;
  const CXmlElement* at = &files;
  while (at->firstChild && at->firstChild->HasTag("Filter")) {
    at = at->firstChild;
    ++filters;
  }
  EXPECT_EQ(filters, kGroups);
  ASSERT_NE(at->firstChild, nullptr);
  EXPECT_STREQ(at->firstChild->Tag(), "FilterConfig");
  // The reader is back on the project with the outermost group selected.
  EXPECT_EQ(reader.CurrentPos(), 1);
  EXPECT_EQ(reader.ChildPos(), 2);
}

}  // namespace

#include <gtest/gtest.h>

#include "project/ProjectModel.h"
#include "support/TreeBuilder.h"

// Inside a lookup scope every per-configuration lookup answers as it does outside one.
TEST(LookupScope, AnswersAsTheUncachedLookup) {
  CXmlElement group("Filter");
  AddNode(&group, "File", {{"RelativePath", "a.c"}});
  AddNode(&group, "FilterConfig", {{"Name", "Release"}, {"incBuild", "0"}});
  CXmlElement* debugConfig = AddNode(&group, "FilterConfig", {{"Name", "Debug"}, {"incBuild", "1"}});
  AddNode(&group, "FilterConfig", {{"Name", "Debug"}, {"incBuild", "0"}});
  CXmlElement* unnamed = AddNode(&group, "IAR_CParam");
  CXmlElement* debugC = AddNode(&group, "IAR_CParam", {{"Name", "Debug"}});

  ProjectModel model;
  const char* tags[] = {"FilterConfig", "IAR_CParam", "IAR_AsmParam", "File"};
  for (const char* active : {"Debug", "Release", "", "Other"}) {
    model.activeName = active;
    std::vector<CXmlElement*> plain;
    for (const char* tag : tags) plain.push_back(model.FindConfigChild(&group, tag));
    ProjectModel::LookupScope scope(model);
    for (int pass = 0; pass < 2; ++pass)
      for (size_t i = 0; i < plain.size(); ++i)
        EXPECT_EQ(model.FindConfigChild(&group, tags[i]), plain[i]) << active << " " << tags[i];
  }
  model.activeName = "Debug";
  EXPECT_EQ(model.FindConfigChild(&group, "FilterConfig"), debugConfig);
  EXPECT_EQ(model.FindConfigChild(&group, "IAR_CParam"), debugC);
  model.activeName = "";
  ProjectModel::LookupScope scope(model);
  EXPECT_EQ(model.FindConfigChild(&group, "IAR_CParam"), unnamed);
  EXPECT_EQ(model.FindConfigChild(nullptr, "IAR_CParam"), nullptr);
}

// A scope's readings end with the outermost scope: a later change of the tree is seen.
TEST(LookupScope, ForgetsItsReadingsWhenTheOutermostScopeEnds) {
  CXmlElement file("File");
  ProjectModel model;
  model.activeName = "Debug";
  {
    ProjectModel::LookupScope outer(model);
    { ProjectModel::LookupScope inner(model); EXPECT_EQ(model.FindConfigChild(&file, "FileConfig"), nullptr); }
    AddNode(&file, "FileConfig", {{"Name", "Debug"}});
    EXPECT_EQ(model.FindConfigChild(&file, "FileConfig"), nullptr);  // still the outer scope's reading
  }
  EXPECT_NE(model.FindConfigChild(&file, "FileConfig"), nullptr);
}

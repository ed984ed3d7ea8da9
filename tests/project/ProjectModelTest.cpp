#include <gtest/gtest.h>

#include <memory>

#include "project/DependencyTable.h"
#include "project/ProjectModel.h"
#include "support/InProcessHost.h"
#include "support/TreeBuilder.h"

namespace {

// A project with the configurations Debug, Release and Test (active: Debug) and an empty Files.
class ProjectModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root.reset(AddNode(nullptr, kTagRoot));
    configurations = AddNode(root.get(), kTagConfigurations);
    for (const char* name : {"Debug", "Release", "Test"})
      AddNode(configurations, kTagConfiguration, {{"Name", name}});
    files = AddNode(root.get(), kTagFiles);
    model.CollectConfigurations(root.get());
    model.activeName = "Debug";
  }

  CXmlElement* File(CXmlElement* parent, const char* path, const char* type) {
    return AddNode(parent, kTagFile, {{"RelativePath", path}, {"FileType", type}});
  }

  InProcessHost host;
  ProjectModel& model = Model();
  std::unique_ptr<CXmlElement> root;
  CXmlElement* configurations = nullptr;
  CXmlElement* files = nullptr;
};

}  // namespace

TEST_F(ProjectModelTest, ActiveConfigurationByName) {
  model.activeName = "Release";
  EXPECT_STREQ(model.ActiveConfiguration()->Attribute("Name"), "Release");
  model.activeName = "Nowhere";  // no match: the last one
  EXPECT_STREQ(model.ActiveConfiguration()->Attribute("Name"), "Test");
  model.activeName = "debug";  // case-sensitive
  EXPECT_STREQ(model.ActiveConfiguration()->Attribute("Name"), "Test");
}

TEST_F(ProjectModelTest, ActiveConfigurationStopsAtAnEntryWithoutName) {
  CXmlElement* unnamed = AddNode(configurations, kTagConfiguration);
  model.configurations.Clear();
  model.configurations.Append(unnamed);
  model.CollectConfigurations(root.get());  // Debug, Release, Test follow the unnamed one
  ASSERT_EQ(model.configurations.size(), 4u);
  EXPECT_EQ(model.ActiveConfiguration(), nullptr);
  model.configurations.Clear();
  EXPECT_EQ(model.ActiveConfiguration(), nullptr);
}

TEST_F(ProjectModelTest, CollectConfigurationsTakesEveryChildOnce) {
  AddNode(configurations, "Other");
  model.CollectConfigurations(root.get());
  ASSERT_EQ(model.configurations.size(), 4u);
  EXPECT_TRUE(model.configurations[3]->HasTag("Other"));
  model.CollectConfigurations(nullptr);
  CXmlElement bare(kTagRoot);
  model.CollectConfigurations(&bare);
  EXPECT_EQ(model.configurations.size(), 4u);
}

TEST_F(ProjectModelTest, FindConfigChildTakesTheActiveOne) {
  CXmlElement* f = File(files, "a.c", "1");
  AddNode(f, kTagFileConfig, {{"Name", "Release"}});
  CXmlElement* debug = AddNode(f, kTagFileConfig, {{"Name", "Debug"}});
  AddNode(f, kTagFileConfig, {{"Name", "Debug"}});
  EXPECT_EQ(model.FindConfigChild(f, kTagFileConfig), debug);
  EXPECT_EQ(model.FindConfigChild(f, "IAR_CParam"), nullptr);
  EXPECT_EQ(model.FindConfigChild(nullptr, kTagFileConfig), nullptr);
  model.activeName = "";  // a child without Name counts as named ""
  CXmlElement* unnamed = AddNode(f, kTagFileConfig);
  EXPECT_EQ(model.FindConfigChild(f, kTagFileConfig), unnamed);
}

TEST_F(ProjectModelTest, Exclusion) {
  CXmlElement* group = AddNode(files, kTagFilter, {{"Name", "drivers"}});
  CXmlElement* inner = File(group, "uart.c", "1");
  CXmlElement* plain = File(files, "main.c", "1");
  CXmlElement* noIncBuild = File(files, "b.c", "1");
  CXmlElement* included = File(files, "c.c", "1");
  AddNode(group, kTagFilterConfig, {{"Name", "Debug"}, {"incBuild", "0"}});
  AddNode(noIncBuild, kTagFileConfig, {{"Name", "Debug"}});
  AddNode(included, kTagFileConfig, {{"Name", "Debug"}, {"incBuild", "1"}});
  AddNode(plain, kTagFileConfig, {{"Name", "Release"}, {"incBuild", "0"}});

  EXPECT_TRUE(model.IsExcluded(inner, true));
  EXPECT_FALSE(model.IsExcluded(inner, false));
  EXPECT_TRUE(model.IsExcluded(group, false));
  EXPECT_TRUE(model.IsExcluded(noIncBuild, false));
  EXPECT_FALSE(model.IsExcluded(included, true));
  EXPECT_FALSE(model.IsExcluded(plain, true));
  EXPECT_FALSE(model.IsExcluded(nullptr, true));
  // The walk stops at Files: an excluding FilterConfig above it does not count.
  AddNode(root.get(), kTagFilterConfig, {{"Name", "Debug"}, {"incBuild", "0"}});
  EXPECT_FALSE(model.IsExcluded(plain, true));
}

TEST_F(ProjectModelTest, LocalSettingsInTheActiveConfigurationOnly) {
  CXmlElement* other = File(files, "a.c", "1");
  AddNode(other, "IAR_CParam", {{"Name", "Release"}});
  CXmlElement* cparam = File(files, "b.c", "1");
  AddNode(cparam, "IAR_CParam", {{"Name", "Debug"}});
  CXmlElement* asmparam = File(files, "c.s", "2");
  AddNode(asmparam, "IAR_AsmParam", {{"Name", "Debug"}});
  CXmlElement* excluded = File(files, "d.c", "1");
  AddNode(excluded, kTagFileConfig, {{"Name", "Debug"}, {"incBuild", "0"}});
  EXPECT_FALSE(model.HasLocalSettings(other));
  EXPECT_TRUE(model.HasLocalSettings(cparam));
  EXPECT_TRUE(model.HasLocalSettings(asmparam));
  EXPECT_TRUE(model.HasLocalSettings(excluded));
  EXPECT_FALSE(model.HasLocalSettings(nullptr));
}

TEST_F(ProjectModelTest, RefreshLocalConfigureMarksGroupsAndFilesAtAnyDepth) {
  CXmlElement* group = AddNode(files, kTagFilter, {{"Name", "g"}});
  CXmlElement* inner = AddNode(group, kTagFilter, {{"Name", "h"}});
  CXmlElement* deep = File(inner, "deep.c", "1");
  AddNode(deep, "IAR_CParam", {{"Name", "Debug"}});
  CXmlElement* top = File(files, "top.c", "1");
  top->SetAttribute("LocalConfigure", "0");
  CXmlElement* config = AddNode(group, kTagFilterConfig, {{"Name", "Debug"}, {"incBuild", "1"}});

  model.RefreshLocalConfigure(files);
  EXPECT_STREQ(files->Attribute("LocalConfigure"), "0");
  EXPECT_STREQ(group->Attribute("LocalConfigure"), "0");
  EXPECT_STREQ(inner->Attribute("LocalConfigure"), "0");
  EXPECT_STREQ(deep->Attribute("LocalConfigure"), "1");
  EXPECT_STREQ(top->Attribute("LocalConfigure"), "0");
  EXPECT_EQ(config->Attribute("LocalConfigure"), nullptr);  // other children are left alone
  // Every group and file is committed, unchanged ones included, in tree order.
  std::vector<HostCall> updates = host.CallsNamed("HostUpdateElement");
  ASSERT_EQ(updates.size(), 5u);
  CXmlElement* order[] = {files, group, inner, deep, top};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(updates[i].element, order[i]) << i;
}

TEST_F(ProjectModelTest, CollectCompilableFilesDepthFirstOnce) {
  CXmlElement* a = File(files, "a.c", "1");
  CXmlElement* group = AddNode(files, kTagFilter, {{"Name", "g"}});
  CXmlElement* b = File(group, "b.s", "2");
  CXmlElement* inner = AddNode(group, kTagFilter, {{"Name", "h"}});
  CXmlElement* c = File(inner, "c.lib", "10");
  File(inner, "d.h", "4");
  AddNode(inner, kTagFile, {{"RelativePath", "e.c"}});  // no FileType: kind 7
  CXmlElement* f = File(group, "f.o", "11");
  CXmlElement* g = File(files, "g.cpp", "3");
  AddNode(AddNode(files, "Other"), kTagFile, {{"RelativePath", "h.c"}, {"FileType", "1"}});

  model.CollectCompilableFiles(root.get(), "C:\\P\\");
  model.CollectCompilableFiles(root.get(), "C:\\P\\");
  std::vector<CXmlElement*> expected = {a, b, c, f, g};
  EXPECT_EQ(model.compilableFiles.items(), expected);
}

TEST_F(ProjectModelTest, CollectSeedsDependenciesFromHeaders) {
  CXmlElement* a = File(files, "src\\a.c", "1");
  AddNode(a, kTagHeader, {{"RelativePath", "inc\\z.h"}});
  AddNode(a, kTagHeader, {{"RelativePath", "inc\\b.h"}});
  AddNode(a, kTagHeader, {{"RelativePath", "inc\\b.h"}});
  File(files, "src\\none.c", "1");
  CXmlElement* lib = File(files, "x.lib", "10");
  AddNode(lib, kTagHeader, {{"RelativePath", "inc\\lib.h"}});
  CXmlElement* known = File(files, "D:\\ext\\k.c", "1");
  AddNode(known, kTagHeader, {{"RelativePath", "new.h"}});
  Dependencies().Replace(DependencyKey("D:\\ext\\k.c"), HeaderSet{"old.h"});

  model.CollectCompilableFiles(root.get(), "C:\\P\\");
  const HeaderSet* headers = Dependencies().Find(DependencyKey("C:\\P\\src\\a.c"));
  ASSERT_NE(headers, nullptr);
  EXPECT_EQ(*headers, (HeaderSet{"inc\\b.h", "inc\\z.h"}));
  EXPECT_FALSE(Dependencies().Has(DependencyKey("C:\\P\\src\\none.c")));  // no headers, no entry
  EXPECT_FALSE(Dependencies().Has(DependencyKey("C:\\P\\x.lib")));        // not a source
  EXPECT_EQ(*Dependencies().Find(DependencyKey("D:\\ext\\k.c")), HeaderSet{"old.h"});
}

TEST_F(ProjectModelTest, CollectsFiftyThousandFilesOnce) {
  // Membership is a set lookup: collecting twice stays linear and adds nothing.
  const int kGroups = 50, kPerGroup = 1000;
  for (int g = 0; g < kGroups; ++g) {
    CXmlElement* group = AddNode(files, kTagFilter, {{"Name", "g"}});
    for (int i = 0; i < kPerGroup; ++i) AddNode(group, kTagFile, {{"FileType", "11"}});
  }
  model.CollectCompilableFiles(root.get(), "C:\\P\\");
  model.CollectCompilableFiles(root.get(), "C:\\P\\");
  EXPECT_EQ(model.compilableFiles.size(), size_t(kGroups * kPerGroup));
  model.ForgetGroupFiles(files);
  EXPECT_TRUE(model.compilableFiles.empty());
}

TEST_F(ProjectModelTest, ForgetGroupFilesRemovesEveryFileBelow) {
  CXmlElement* a = File(files, "a.c", "1");
  CXmlElement* group = AddNode(files, kTagFilter, {{"Name", "g"}});
  CXmlElement* b = File(group, "b.c", "1");
  CXmlElement* inner = AddNode(group, kTagFilter, {{"Name", "h"}});
  CXmlElement* c = File(inner, "c.c", "1");
  CXmlElement* d = File(files, "d.c", "1");
  CXmlElement* outside = File(files, "e.c", "1");  // never listed
  (void)outside;
  for (CXmlElement* e : {a, b, d, c, b}) model.compilableFiles.Append(e);
  size_t configurationCount = model.configurations.size();

  model.ForgetGroupFiles(group);  // the first b and c go; the second b stays
  std::vector<CXmlElement*> expected = {a, d, b};
  EXPECT_EQ(model.compilableFiles.items(), expected);
  EXPECT_TRUE(model.compilableFiles.Contains(b));
  EXPECT_FALSE(model.compilableFiles.Contains(c));
  EXPECT_EQ(model.configurations.size(), configurationCount);
}

TEST_F(ProjectModelTest, FileAddedClassifiesAndLists) {
  struct { const char* path; const char* expected; bool listed; } cases[] = {
      {"src\\uart.c", "RelativePath=src\\uart.c;FileType=1;Output=uart.o;", true},
      {"boot.S", "RelativePath=boot.S;FileType=2;Output=boot.o;", true},
      {"lib\\x.A", "RelativePath=lib\\x.A;FileType=10;", true},
      {"m.obj", "RelativePath=m.obj;FileType=11;", true},
      {"inc\\a.h", "RelativePath=inc\\a.h;FileType=4;", false},
      {"readme", "RelativePath=readme;FileType=7;", false},
  };
  for (auto& c : cases) {
    host.calls.clear();
    CXmlElement* f = AddNode(files, kTagFile, {{"RelativePath", c.path}});
    model.FileAdded(f);
    std::vector<HostCall> updates = host.CallsNamed("HostUpdateElement");
    ASSERT_EQ(updates.size(), 1u) << c.path;
    EXPECT_EQ(updates[0].element, f);
    EXPECT_EQ(updates[0].detail, c.expected);
    EXPECT_EQ(model.compilableFiles.Contains(f), c.listed) << c.path;
  }
  CXmlElement* pathless = AddNode(files, kTagFile);
  model.FileAdded(pathless);
  EXPECT_EQ(AttributeText(pathless), "FileType=7;");
}

TEST_F(ProjectModelTest, FilesElementAndDefaultOutputName) {
  EXPECT_EQ(model.FilesElement(), files);
  EXPECT_EQ(model.DefaultOutputName("motor"), ".\\Debug\\motor");
  model.configurations.Clear();
  EXPECT_EQ(model.FilesElement(), nullptr);
}

TEST(ElementList, RemoveFirstOfEachMatchesRemovingOneByOne) {
  CXmlElement a("a"), b("b"), c("c");
  ElementList one, batch;
  for (CXmlElement* e : {&a, &b, &a, &c, &b, &a}) {
    one.Append(e);
    batch.Append(e);
  }
  std::vector<CXmlElement*> remove = {&a, &b, &a, &b, &b};
  for (CXmlElement* e : remove) one.RemoveFirst(e);
  batch.RemoveFirstOfEach(remove);
  EXPECT_EQ(batch.items(), one.items());
  std::vector<CXmlElement*> expected = {&c, &a};
  EXPECT_EQ(batch.items(), expected);
  EXPECT_FALSE(batch.Contains(&b));
  EXPECT_TRUE(batch.Contains(&a));
}

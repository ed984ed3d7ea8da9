// The sheet's and the file page's decisions, without windows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "project/Language.h"
#include "project/ProjectModel.h"
#include "settings/SectionFields.h"
#include "settings/Sections.h"
#include "support/InProcessHost.h"
#include "support/TreeBuilder.h"
#include "ui/pages/FileCfgLogic.h"
#include "ui/sheet/SheetLogic.h"
#include "ui/sheet/SheetSession.h"

namespace {

TEST(SheetLogic, ModeFollowsFileTypeAndTag) {
  const struct {
    const char* tag;
    const char* fileType;  // null: missing
    SheetMode mode;
  } cases[] = {
      {"File", "1", kModeCFile},      {"File", "3", kModeCFile},       {"File", "2", kModeAsmFile},
      {"File", "4", kModeHeaderFile}, {"File", "12", kModeOtherFile},  {"File", "10", kModeOtherFile},
      {"File", nullptr, kModeOtherFile}, {"File", "0", kModeOtherFile}, {"Filter", nullptr, kModeGroup},
      {"Filter", "0", kModeGroup},    {"Filter", "abc", kModeGroup},   {"Filter", "2", kModeAsmFile},
  };
  for (const auto& c : cases) {
    CXmlElement e(c.tag);
    if (c.fileType) e.SetAttribute("FileType", c.fileType);
    EXPECT_EQ(ModeOf(&e), c.mode) << c.tag << " " << (c.fileType ? c.fileType : "(missing)");
  }
}

TEST(SheetLogic, TitlesPerMode) {
  EXPECT_EQ(SheetTitle(kModeConfiguration, "Debug"),
            Localized("IAR for ARM 工程配置 \"Debug\"", "IAR for ARM Project Setting \"Debug\""));
  EXPECT_EQ(SheetTitle(kModeGroup, "Debug", "Drivers"), Localized("组配置 - Drivers \"Debug\"", "Group Setting - Drivers \"Debug\""));
  for (SheetMode m : {kModeAsmFile, kModeCFile})
    EXPECT_EQ(SheetTitle(m, "Release", "clock.c"), Localized("文件配置 - clock.c \"Release\"", "File Setting - clock.c \"Release\""));
  EXPECT_EQ(SheetTitle(kModeCFile, "Debug"), Localized("文件配置 \"Debug\"", "File Setting \"Debug\""));
}

TEST(SheetLogic, EditedNames) {
  struct Case {
    const char* tag;
    const char* attribute;
    const char* value;
    const char* name;
  } cases[] = {
      {"File", "RelativePath", "src\\drivers\\clock.c", "clock.c"},
      {"File", "RelativePath", "src/uart.s", "uart.s"},
      {"File", "RelativePath", "main.c", "main.c"},
      {"File", "RelativePath", "$PROJ_DIR$\\时钟.c", "时钟.c"},
      {"File", "Name", "ignored", ""},
      {"Filter", "Name", "Drivers", "Drivers"},
      {"Filter", "RelativePath", "ignored", ""},
  };
  for (const Case& c : cases) {
    CXmlElement e(c.tag);
    e.SetAttribute(c.attribute, c.value);
    EXPECT_EQ(EditedName(&e), c.name) << c.tag << " " << c.value;
  }
  EXPECT_EQ(EditedName(nullptr), "");
}

std::vector<std::string> Captions(SheetMode mode) {
  std::vector<std::string> captions;
  for (const PageSlot& slot : LayoutOf(mode).pages) captions.push_back(TabCaption(slot));
  return captions;
}

TEST(SheetLogic, PagesCaptionsStartAndCommitPagePerMode) {
  const std::string properties = Localized("属性", "Properties");
  const std::string device = Localized("设备", "Cpu"), general = Localized("通用", "General"),
                    output = Localized("输出", "Output"), list = Localized("列表", "List"),
                    user = Localized("用户", "User"), assembler = Localized("汇编", "ASM"),
                    linker = Localized("链接", "Link"), debug = Localized("调试", "Debug");
  const struct {
    SheetMode mode;
    std::vector<std::string> captions;
    int start;
    std::string commit;
  } cases[] = {
      {kModeConfiguration,
       {device, general, output, list, user, "C\\C++", assembler, linker, debug}, 1, "CGeneralPage"},
      {kModeAsmFile, {properties, assembler}, 0, "CFileCfgPage"},
      {kModeCFile, {properties, "C\\C++"}, 0, "CFileCfgPage"},
      {kModeGroup, {properties, "C\\C++", assembler}, 0, "CFileCfgPage"},
      {kModeHeaderFile, {}, 0, ""},
      {kModeOtherFile, {}, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    EXPECT_EQ(Captions(c.mode), c.captions);
    EXPECT_EQ(LayoutOf(c.mode).startPage, c.start);
    EXPECT_EQ(LayoutOf(c.mode).commitPage, c.commit);
  }
  // The commit page is one of the mode's pages.
  for (SheetMode m : {kModeConfiguration, kModeAsmFile, kModeCFile, kModeGroup}) {
    bool found = false;
    for (const PageSlot& slot : LayoutOf(m).pages) found |= LayoutOf(m).commitPage == std::string(PageClassName(slot.kind));
    EXPECT_TRUE(found) << m;
  }
}

TEST(SheetLogic, WhatChanged) {
  auto facts = [](SheetMode mode) {
    ChangeFacts f;
    f.mode = mode;
    return f;
  };
  struct Case {
    const char* name;
    ChangeFacts facts;
    ChangeResult result;  // c, assembler, any
  };
  std::vector<Case> cases;
  auto add = [&](const char* name, SheetMode mode, void (*set)(ChangeFacts&), ChangeResult r) {
    ChangeFacts f = facts(mode);
    set(f);
    cases.push_back({name, f, r});
  };
  add("nothing", kModeConfiguration, [](ChangeFacts&) {}, {false, false, false});
  add("device", kModeConfiguration, [](ChangeFacts& f) { f.deviceChanged = true; }, {true, true, true});
  add("C in mode 0", kModeConfiguration, [](ChangeFacts& f) { f.cParamChanged = true; }, {true, false, true});
  add("asm in mode 0", kModeConfiguration, [](ChangeFacts& f) { f.asmParamChanged = true; }, {false, true, true});
  add("general", kModeConfiguration, [](ChangeFacts& f) { f.generalChanged = true; }, {true, true, true});
  add("output", kModeConfiguration, [](ChangeFacts& f) { f.outputChanged = true; }, {true, true, true});
  add("linker only", kModeConfiguration, [](ChangeFacts& f) { f.linkerChanged = true; }, {false, false, true});
  add("linker outside mode 0", kModeGroup, [](ChangeFacts& f) { f.linkerChanged = true; }, {false, false, false});
  add("inclusion of a file", kModeCFile, [](ChangeFacts& f) { f.inclusionChanged = true; }, {false, false, true});
  add("inclusion in mode 0", kModeConfiguration, [](ChangeFacts& f) { f.inclusionChanged = true; },
      {false, false, false});
  add("C of a C file", kModeCFile, [](ChangeFacts& f) { f.cParamChanged = true; }, {true, false, true});
  add("asm of a C file", kModeCFile, [](ChangeFacts& f) { f.asmParamChanged = true; }, {false, false, false});
  add("asm of an asm file", kModeAsmFile, [](ChangeFacts& f) { f.asmParamChanged = true; }, {false, true, true});
  add("C of an asm file", kModeAsmFile, [](ChangeFacts& f) { f.cParamChanged = true; }, {false, false, false});
  add("both of a group", kModeGroup, [](ChangeFacts& f) { f.cParamChanged = f.asmParamChanged = true; },
      {true, true, true});
  for (const Case& c : cases) EXPECT_EQ(WhatChanged(c.facts), c.result) << c.name;
}

TEST(FileCfgLogic, FileTypeEntries) {
  const struct {
    int fileType;
    const char* entry;
  } cases[] = {{1, Localized("C语言源文件", "C source file")}, {2, Localized("汇编文件", "Assembler file")},
               {3, Localized("C++源文件", "C++ source file")}, {4, Localized("头文件", "Header file")},
               {10, Localized("库文件", "Library file")},      {11, Localized("目标文件", "Object file")},
               {12, Localized("文本文件", "Text file")},       {0, Localized("其它文件", "Other file")},
               {7, Localized("其它文件", "Other file")},       {-3, Localized("其它文件", "Other file")}};
  for (const auto& c : cases) EXPECT_STREQ(FileTypeEntry(FileTypeIndex(c.fileType)), c.entry) << c.fileType;
}

TEST(FileCfgLogic, InclusionStateOfIncBuild) {
  const struct {
    const char* incBuild;
    InclusionState state;
  } cases[] = {{nullptr, kNotBuilt}, {"", kNotBuilt}, {"0", kNotBuilt}, {"1", kBuilt}, {"2", kAsParent},
               {"7", kBuilt},        {"-1", kBuilt}, {"x", kNotBuilt}, {"2junk", kAsParent}};
  for (const auto& c : cases) EXPECT_EQ(InclusionOf(c.incBuild), c.state) << (c.incBuild ? c.incBuild : "(missing)");
}

TEST(FileCfgLogic, SizeAndTimeTexts) {
  EXPECT_EQ(SizeText(0), "0 Bytes");
  EXPECT_EQ(SizeText(5000000000ull), "5000000000 Bytes");
  EXPECT_EQ(TimeText({2024, 3, 7, 9, 5, 1}), "2024-03-07  09:05:01");
}

class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root.reset(new CXmlElement("QuorvaneProject"));
    CXmlElement* configurations = AddNode(root.get(), "Configurations");
    config = AddNode(configurations, "Configuration", {{"Name", "Debug"}});
    // Complete sections, as a new configuration has them.
    CXmlElement* cparam = AddNode(config, "IAR_CParam");
    for (const auto& f : CParamFields()) cparam->SetAttribute(f.name, f.defaultValue);
    CXmlElement* asmparam = AddNode(config, "IAR_AsmParam");
    for (const auto& f : AsmParamFields()) asmparam->SetAttribute(f.name, f.defaultValue);
    files = AddNode(root.get(), "Files");
    Model().configurations.Append(config);
    Model().activeName = "Debug";
  }

  InProcessHost host;
  std::unique_ptr<CXmlElement> root;
  CXmlElement* config = nullptr;
  CXmlElement* files = nullptr;
};

TEST_F(SessionTest, FileChainStartsAtTheNearestLevelAbove) {
  CXmlElement* group = AddNode(files, "Filter", {{"Name", "g"}, {"LocalConfigure", "1"}});
  CXmlElement* groupSection = AddNode(group, "IAR_CParam", {{"Name", "Debug"}});
  CXmlElement* file = AddNode(group, "File", {{"FileType", "1"}});
  SheetSession plain(kModeCFile, file);
  EXPECT_EQ(plain.cChain, (std::vector<const CXmlElement*>{groupSection, config->FirstChild("IAR_CParam")}));
  EXPECT_EQ(plain.cParamOverride, nullptr);

  file->SetAttribute("LocalConfigure", "1");
  CXmlElement* own = AddNode(file, "IAR_CParam", {{"Name", "Debug"}, {"Optimization", "-Ol"}});
  SheetSession local(kModeCFile, file);
  EXPECT_EQ(local.cParamOverride, own);
  EXPECT_EQ(local.cParam.Optimization, "-Ol");
  EXPECT_EQ(local.cChain, (std::vector<const CXmlElement*>{groupSection, config->FirstChild("IAR_CParam")}));
}

TEST_F(SessionTest, GroupCommitCreatesTheOverridesAssemblerFirst) {
  CXmlElement* group = AddNode(files, "Filter", {{"Name", "g"}});
  SheetSession s(kModeGroup, group);
  s.cParam.Optimization = "-Oh";
  s.CommitOverrides(true);
  std::vector<std::string> order;
  for (const HostCall& c : host.calls) order.push_back(c.name + " " + c.text);
  ASSERT_GE(order.size(), 4u);
  EXPECT_EQ(order[0], "HostAddElement IAR_AsmParam");
  EXPECT_EQ(order[1], "HostAddElement IAR_CParam");
  EXPECT_EQ(host.calls[2].element, group->FirstChild("IAR_AsmParam"));
  EXPECT_EQ(order.back(), "HostUpdateElement ");
  EXPECT_STREQ(group->Attribute("LocalConfigure"), "1");
  EXPECT_STREQ(group->FirstChild("IAR_CParam")->Attribute("Optimization"), "-Oh");
  EXPECT_STREQ(group->FirstChild("IAR_CParam")->Attribute("Name"), "Debug");
}

TEST_F(SessionTest, OverridesGoOnlyWithDefaultRecordsAndInclusionAsTheParent) {
  const struct {
    bool defaults, asParent, removed;
  } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
  for (const auto& c : cases) {
    CXmlElement* file = AddNode(files, "File", {{"FileType", "2"}, {"LocalConfigure", "1"}});
    AddNode(file, "IAR_AsmParam", {{"Name", "Debug"}});
    SheetSession s(kModeAsmFile, file);
    s.asmParam = DefaultAsmParam();
    if (!c.defaults) s.asmParam.MaxError = "7";
    s.CommitOverrides(c.asParent);
    EXPECT_EQ(file->FirstChild("IAR_AsmParam") == nullptr, c.removed) << c.defaults << c.asParent;
    EXPECT_STREQ(file->Attribute("LocalConfigure"), c.removed ? "0" : "1");
  }
}

TEST_F(SessionTest, ConfigurationCommitTouchesOnlyChangedSections) {
  SheetSession s(kModeConfiguration, config);
  s.CommitConfiguration();
  EXPECT_TRUE(host.calls.empty());
  s.cParam.Optimization = "-Ol";
  s.CommitConfiguration();
  ASSERT_EQ(host.calls.size(), 1u);
  EXPECT_EQ(host.calls[0].element, config->FirstChild("IAR_CParam"));
  ChangeResult r = WhatChanged(s.Facts());
  EXPECT_TRUE(r.c && !r.assembler && r.any);
}

// The linker page is not in the sheet yet; its record is what it will edit.
TEST_F(SessionTest, ALinkerEntryChangeAloneIsAChangeWithoutMarks) {
  CXmlElement* linker = AddNode(config, "IAR_Linker");
  for (const auto& f : LinkerFields()) linker->SetAttribute(f.name, f.defaultValue);
  SheetSession s(kModeConfiguration, config);
  EXPECT_EQ(WhatChanged(s.Facts()), (ChangeResult{false, false, false}));
  s.linker.Entry = "--entry Reset_Handler";
  s.CommitConfiguration();
  ASSERT_EQ(host.calls.size(), 1u);
  EXPECT_EQ(host.calls[0].element, linker);
  EXPECT_STREQ(linker->Attribute("Entry"), "--entry Reset_Handler");
  EXPECT_EQ(WhatChanged(s.Facts()), (ChangeResult{false, false, true}));
}

// What changed is measured against the values at opening, whatever an Apply committed on the way:
// a value applied and then put back is no change, a value applied is one even though the section
// already holds it, and a value that only comes with a section's missing attributes is none.
TEST_F(SessionTest, ChangesCountAgainstTheValuesAtOpeningAcrossApplies) {
  using Step = void (*)(SheetSession&);
  const struct {
    const char* name;
    std::vector<Step> steps;  // each edits the records, then the sheet applies
    ChangeResult result;
  } cases[] = {
      {"nothing", {}, {false, false, false}},
      {"applied once", {[](SheetSession& s) { s.cParam.Define = "A=1"; }}, {true, false, true}},
      {"applied, then put back",
       {[](SheetSession& s) { s.cParam.Define = "A=1"; }, [](SheetSession& s) { s.cParam.Define = ""; }},
       {false, false, false}},
      {"applied, then changed again",
       {[](SheetSession& s) { s.asmParam.Define = "A=1"; }, [](SheetSession& s) { s.asmParam.Define = "B"; }},
       {false, true, true}},
      {"general applied, then put back",
       {[](SheetSession& s) { s.general.Fpu = "VFPv2"; }, [](SheetSession& s) { s.general.Fpu = "None"; }},
       {false, false, false}},
      {"linker applied", {[](SheetSession& s) { s.linker.Entry = "Reset"; }}, {false, false, true}},
      {"linker applied, then put back",
       {[](SheetSession& s) { s.linker.Entry = "Reset"; }, [](SheetSession& s) { s.linker.Entry = ""; }},
       {false, false, false}},
  };
  for (const auto& c : cases) {
    std::unique_ptr<CXmlElement> project(new CXmlElement("QuorvaneProject"));
    CXmlElement* configuration = AddNode(AddNode(project.get(), "Configurations"), "Configuration", {{"Name", "Debug"}});
    // Sections that lack attributes: an unchanged commit appends them with their empty values.
    AddNode(configuration, "IAR_GENERAL", {{"Fpu", "None"}});
    AddNode(configuration, "IAR_CParam", {{"Optimization", "-On"}});
    AddNode(configuration, "IAR_AsmParam", {{"Warning", "-w+"}});
    AddNode(configuration, "IAR_Linker", {{"Entry", ""}});
    SheetSession s(kModeConfiguration, configuration);
    s.CommitConfiguration();
    for (Step step : c.steps) {
      step(s);
      s.CommitConfiguration();
    }
    EXPECT_EQ(WhatChanged(s.Facts()), c.result) << c.name;
  }
}

// A file's own section removed on Apply (its records became the defaults) still counts as a
// change against what it held at opening; a file that had none and keeps the defaults has none.
TEST_F(SessionTest, ARemovedOverrideIsAChangeAgainstItsValuesAtOpening) {
  CXmlElement* own = AddNode(files, "File", {{"FileType", "2"}, {"LocalConfigure", "1"}});
  AddNode(own, "IAR_AsmParam", {{"Name", "Debug"}, {"MaxError", "-E5"}});
  SheetSession s(kModeAsmFile, own);
  EXPECT_EQ(WhatChanged(s.Facts()), (ChangeResult{false, false, false}));
  s.asmParam = DefaultAsmParam();
  s.CommitOverrides(true);
  EXPECT_EQ(own->FirstChild("IAR_AsmParam"), nullptr);
  EXPECT_EQ(WhatChanged(s.Facts()), (ChangeResult{false, true, true}));

  CXmlElement* plain = AddNode(files, "File", {{"FileType", "2"}});
  SheetSession p(kModeAsmFile, plain);
  p.asmParam.MaxError = "-E5";
  p.CommitOverrides(false);
  p.asmParam = DefaultAsmParam();
  p.CommitOverrides(false);
  EXPECT_EQ(WhatChanged(p.Facts()), (ChangeResult{false, false, false}));
}

TEST_F(SessionTest, ConfigChildLivesAsLongAsThePageWithStateTwo) {
  CXmlElement* file = AddNode(files, "File", {{"FileType", "1"}});
  {
    InclusionSetting setting(file, false);
    ASSERT_NE(file->FirstChild("FileConfig"), nullptr);
    EXPECT_EQ(setting.Stored(), kAsParent);
    setting.Store(kNotBuilt);
  }
  ASSERT_NE(file->FirstChild("FileConfig"), nullptr);
  EXPECT_STREQ(file->FirstChild("FileConfig")->Attribute("incBuild"), "0");
  {
    InclusionSetting setting(file, false);
    EXPECT_EQ(setting.Stored(), kNotBuilt);
    setting.Store(kAsParent);
  }
  EXPECT_EQ(file->FirstChild("FileConfig"), nullptr);
  // A host that cannot add the child leaves the element as it was.
  host.failAdd = [](CXmlElement*, const char*) { return true; };
  {
    InclusionSetting setting(file, false);
    EXPECT_EQ(setting.Stored(), kAsParent);
    setting.Store(kBuilt);
  }
  EXPECT_EQ(file->firstChild, nullptr);
}

}  // namespace

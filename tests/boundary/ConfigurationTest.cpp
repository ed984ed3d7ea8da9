/*
 * Drives a loaded plug-in through a recording host and checks what it does to the project tree
 * when configurations, groups and files are added, renamed, removed or activated. Each test builds
 * a small tree, sends a notification, then compares the recorded host calls, the attributes or the
 * folders on disk. ClearCalls marks the point from which calls count, so it has to come after the
 * setup and just before the step under test. The fixture gives each test its own temporary folder
 * and project.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "support/RecordingHost.h"
#include "support/TempDir.h"
#include "support/TreeBuilder.h"

namespace {

// The order matters: the first test compares the children of a new configuration with this list
// position by position.
const char* const kSections[] = {"IAR_CParam", "IAR_AsmParam", "IAR_GENERAL", "IAR_Linker",
                                 "IAR_Debug",  "IAR_Output",   "IAR_User"};

// The host calls as "Name tag-or-attributes" lines, for whole comparisons.
std::vector<std::string> Transcript(const RecordingHost& host) {
  std::vector<std::string> lines;
  // An update is written as its attribute list alone, other calls as "tag/detail", for instance
  // "HostRemoveElement FileConfig/Debug". The element itself is not part of the line, so tests
  // that care which one was meant check calls[i].element as well.
  for (const HostCall& c : host.calls)
    lines.push_back(c.name + " " + (c.name == "HostUpdateElement" ? c.detail : c.text + "/" + c.detail));
  return lines;
}

// A loaded plug-in with an initialized, empty project in a temporary folder.
class ConfigurationTest : public ::testing::Test {
 protected:
  // A fatal failure here makes the test framework skip the test body, so tests can use the plug-in
  // and the project without checking them again.
  void SetUp() override {
    ASSERT_TRUE(host.loaded());
    host.NewProject();
    ASSERT_EQ(host.Initialize(dir / "motor.qvproj"), 1);
  }

  CXmlElement* Config(const char* name) {
    for (CXmlElement* c = host.Configurations()->firstChild; c; c = c->nextSibling)
      if (std::string(c->Attribute("Name")) == name) return c;
    return nullptr;
  }
  // The argument's meaning depends on the code: for 1 it is the removed element, for 2 and 3 the
  // text of a configuration name. It travels as an integer, so the pointer must stay valid during
  // the call.
  void Changed(int code, const void* argument) {
    host.plugin->ProjectChanged(code, reinterpret_cast<uintptr_t>(argument));
  }

  TempDir dir;
  RecordingHost host;
};

}  // namespace

TEST_F(ConfigurationTest, NewConfigurationGetsItsSevenSectionsAndFolder) {
  // Drops the calls made while the project was initialized, so the transcript starts with the new
  // configuration.
  host.ClearCalls();
  CXmlElement* c = host.AddConfiguration("Release");
  // The whole sequence is fixed, including attribute order: each section is added and then filled
  // by a single update before the next one is added. The configuration's name shows up again in
  // OutName and OutList.
  std::vector<std::string> expected = {
      "HostUpdateElement Name=Release;OldName=Release;",
      "HostAddElement IAR_CParam/",
      "HostUpdateElement List=;ListAsm=;MultitypeSupport=;Language=--ec++;RequirePrototypes=;"
      "CharSignedUnsigned=;LanguageConformance=-e;Interwork=--interwork;CpuMode=thumb;"
      "Optimization=-On;DebugRelease=--debug;EnRemark=;StandInclude=ARM\\INC;WarnAsErr=;"
      "DiagSuppress=;DiagRemark=;DiagWarn=;DiagErr=;Define=;UserCmd=;Dir=;state_3=111111111111;",
      "HostAddElement IAR_AsmParam/",
      "HostUpdateElement StandInclude=ARM\\INC;DebugInfo=-r;CaseSensitive=-s+;Multibyte=;"
      "MacroQuote=-M<>;AlterRigstName=-j;TabSpacing=-t8;Warning=-w+;MaxError=;Define=;Dir=;"
      "UserCmd=;OutputList=;state_3=11111111;",
      "HostAddElement IAR_GENERAL/",
      "HostUpdateElement EndianMode=little;Library=ARM\\INC\\DLib_Config_Normal.h;Fpu=None;",
      "HostAddElement IAR_Linker/",
      "HostUpdateElement Config=ARM\\CONFIG\\generic.icf;Entry=__iar_program_start;"
      "Semihosting=--semihosting;Define=;KeepSymbol=;Image=;DebugRelease=;EnableRemark=;"
      "WarAsErr=;AutoLibrary=;UseCmd=;ExtraLibrary=;ConfigDefine=;Map=;Log=;",
      "HostAddElement IAR_Debug/",
      "HostUpdateElement DbgType=0;sfSIM=0,1,(),();hwSIM=1,1,1,();Drv=(),();SrvOpt=;",
      "HostAddElement IAR_Output/",
      "HostUpdateElement OutName=0,.\\Release\\;OutType=0;Debug=1;OutExe=1;OutExtra=0;OutList=Release;",
      "HostAddElement IAR_User/",
      "HostUpdateElement BfC=0,?#0,?;BfB=0,?#0,?;AfB=0,?#0,?;Beep=1;SDebug=0;",
  };
  EXPECT_EQ(Transcript(host), expected);
  size_t i = 0;
  for (CXmlElement* s = c->firstChild; s; s = s->nextSibling, ++i) {
    // Stops the test before an eighth child would index past the end of kSections; the count after
    // the loop catches too few.
    ASSERT_LT(i, 7u);
    EXPECT_STREQ(s->Tag(), kSections[i]);
    EXPECT_EQ(s->parent, c);
  }
  EXPECT_EQ(i, 7u);
  EXPECT_TRUE(FolderExists(dir / "Release"));
}

TEST_F(ConfigurationTest, SectionTheHostCannotCreateIsSkipped) {
  // The host refuses just this one tag. The sections after it must still be created and, as the
  // Beep check shows, still get their defaults.
  host.failAdd = [](CXmlElement*, const char* tag) { return std::string(tag) == "IAR_Linker"; };
  CXmlElement* c = host.AddConfiguration("Debug");
  std::vector<std::string> tags;
  for (CXmlElement* s = c->firstChild; s; s = s->nextSibling) tags.push_back(s->Tag());
  EXPECT_EQ(tags, (std::vector<std::string>{"IAR_CParam", "IAR_AsmParam", "IAR_GENERAL",
                                            "IAR_Debug", "IAR_Output", "IAR_User"}));
  EXPECT_STREQ(c->FirstChild("IAR_User")->Attribute("Beep"), "1");
}

TEST_F(ConfigurationTest, SetActiveConfigurationCollectsTheTreeAndMakesTheActiveFolder) {
  // A project as opened from disk: the host made the elements, the plug-in has seen none.
  for (const char* name : {"Debug", "Release"})
    AddNode(host.Configurations(), "Configuration", {{"Name", name}, {"OldName", name}});
  CXmlElement* group = AddNode(host.Files(), "Filter", {{"Name", "drivers"}});
  CXmlElement* source = AddNode(group, "File", {{"RelativePath", "uart.c"}, {"FileType", "1"}});
  CXmlElement* header = AddNode(host.Files(), "File", {{"RelativePath", "uart.h"}, {"FileType", "4"}});
  // Both files get the same child, so a difference in the removal below can come only from which
  // files the plug-in collected.
  for (CXmlElement* f : {source, header}) AddNode(f, "FileConfig", {{"Name", "Debug"}});

  // A null root or a null name must be tolerated and must not create a folder.
  host.plugin->SetActiveConfiguration(nullptr, "Debug");
  host.plugin->SetActiveConfiguration(host.root, nullptr);
  EXPECT_FALSE(FolderExists(dir / "Debug"));
  host.plugin->SetActiveConfiguration(host.root, "Nowhere");  // no such name: the last one
  EXPECT_TRUE(FolderExists(dir / "Release"));
  EXPECT_FALSE(FolderExists(dir / "Debug"));

  // The collected lists: removing Debug visits the source, not the header.
  host.ClearCalls();
  Changed(1, Config("Debug"));
  EXPECT_EQ(Transcript(host), std::vector<std::string>{"HostRemoveElement FileConfig/Debug"});
  // The source lies inside a group, so this also shows that collecting goes down into nested
  // groups.
  EXPECT_EQ(host.calls[0].element, source);
  EXPECT_NE(header->FirstChild("FileConfig"), nullptr);
}

TEST_F(ConfigurationTest, RenameCarriesThroughOutputAndPerConfigurationChildren) {
  CXmlElement* c = host.AddConfiguration("Debug");
  host.AddConfiguration("Release");
  host.plugin->SetActiveConfiguration(host.root, "Debug");
  // The group deliberately has the same name as the configuration. The rename matches on the name
  // alone, so the group is renamed too.
  CXmlElement* group = host.AddGroup(host.Files(), "Debug");
  CXmlElement* groupConfig = AddNode(group, "FilterConfig", {{"Name", "Debug"}, {"incBuild", "1"}});
  CXmlElement* file = host.AddFile(group, "src\\uart.c");
  CXmlElement* fileConfig = AddNode(file, "FileConfig", {{"Name", "Debug"}});
  CXmlElement* cparam = AddNode(file, "IAR_CParam", {{"Name", "Debug"}});
  CXmlElement* release = AddNode(file, "FileConfig", {{"Name", "Release"}});
  CXmlElement* nested = AddNode(fileConfig, "Note", {{"Name", "Debug"}});  // not a child of Files, Filter or File

  // At this point Name is "Test" while OldName is still "Debug", which is the state the plug-in
  // meets when it is notified.
  c->SetAttribute("Name", "Test");  // the host renames, then tells the plug-in with its own text
  host.ClearCalls();
  Changed(3, c->Attribute("Name"));

  CXmlElement* output = c->FirstChild("IAR_Output");
  EXPECT_EQ(AttributeText(output), "OutName=0,.\\Test\\;OutType=0;Debug=1;OutExe=1;OutExtra=0;OutList=Test;");
  // Adds one for each update aimed at the output section. OutName and OutList both change, yet
  // they must reach the host in one call.
  size_t outputUpdates = 0;
  for (const HostCall& call : host.CallsNamed("HostUpdateElement")) outputUpdates += call.element == output;
  EXPECT_EQ(outputUpdates, 1u);
  for (CXmlElement* e : {group, groupConfig, fileConfig, cparam}) EXPECT_STREQ(e->Attribute("Name"), "Test");
  // Children named for another configuration keep their name, as does an element nested below a
  // FileConfig.
  EXPECT_STREQ(release->Attribute("Name"), "Release");
  EXPECT_STREQ(nested->Attribute("Name"), "Debug");
  EXPECT_STREQ(c->Attribute("OldName"), "Test");
  EXPECT_TRUE(FolderExists(dir / "Test"));
  EXPECT_TRUE(FolderExists(dir / "Debug"));  // the old folder stays
}

TEST_F(ConfigurationTest, RenameKeepsAnOutputNamedByTheUser) {
  CXmlElement* c = host.AddConfiguration("Debug");
  CXmlElement* output = c->FirstChild("IAR_Output");
  // The leading 1, in place of the default 0, is what makes the rename leave this section alone.
  // OutList then keeps "Debug" as well, while the group's child is still renamed.
  output->SetAttribute("OutName", "1,.\\mine\\blinky");
  CXmlElement* group = host.AddGroup(host.Files(), "g");
  CXmlElement* groupConfig = AddNode(group, "FilterConfig", {{"Name", "Debug"}});
  c->SetAttribute("Name", "Test");
  Changed(3, "Test");
  EXPECT_STREQ(output->Attribute("OutName"), "1,.\\mine\\blinky");
  EXPECT_STREQ(output->Attribute("OutList"), "Debug");
  EXPECT_STREQ(groupConfig->Attribute("Name"), "Test");
}

TEST_F(ConfigurationTest, RenameToAnUnknownNameChangesNothing) {
  host.AddConfiguration("Debug");
  host.ClearCalls();
  // Neither a name that no configuration has nor a null one may cause a host call or create a
  // folder.
  Changed(3, "Nobody");
  Changed(3, nullptr);
  EXPECT_TRUE(host.calls.empty());
  EXPECT_FALSE(FolderExists(dir / "Nobody"));
}

TEST_F(ConfigurationTest, RemovingAConfigurationRemovesOnlyTheFirstMatchingChildOfEachFile) {
  CXmlElement* debug = host.AddConfiguration("Debug");
  host.AddConfiguration("Release");
  CXmlElement* first = host.AddFile(host.Files(), "a.c");
  // Two children match in the first file, and the FileConfig comes first, so it is the one removed
  // and the IAR_CParam stays.
  AddNode(first, "FileConfig", {{"Name", "Debug"}});
  CXmlElement* firstCParam = AddNode(first, "IAR_CParam", {{"Name", "Debug"}});
  CXmlElement* second = host.AddFile(host.Files(), "b.c");
  // Here the first child belongs to Release and is passed over. The IAR_CParam is then the first
  // match, and the FileConfig for Debug behind it stays.
  AddNode(second, "FileConfig", {{"Name", "Release"}});
  AddNode(second, "IAR_CParam", {{"Name", "Debug"}});
  CXmlElement* secondConfig = AddNode(second, "FileConfig", {{"Name", "Debug"}});
  CXmlElement* header = host.AddFile(host.Files(), "b.h");
  CXmlElement* headerConfig = AddNode(header, "FileConfig", {{"Name", "Debug"}});

  host.ClearCalls();
  Changed(1, debug);
  EXPECT_EQ(Transcript(host), (std::vector<std::string>{"HostRemoveElement FileConfig/Debug",
                                                        "HostRemoveElement IAR_CParam/Debug"}));
  EXPECT_EQ(host.calls[0].element, first);
  EXPECT_EQ(host.calls[1].element, second);
  EXPECT_EQ(first->FirstChild("IAR_CParam"), firstCParam);
  // Steps from the Release entry to the next FileConfig, which must still be the one for Debug.
  EXPECT_EQ(second->FirstChild("FileConfig")->NextSibling("FileConfig"), secondConfig);
  EXPECT_EQ(header->FirstChild("FileConfig"), headerConfig);
}

TEST_F(ConfigurationTest, RemovingAGroupOrFileForgetsItsFiles) {
  CXmlElement* debug = host.AddConfiguration("Debug");
  CXmlElement* group = host.AddGroup(host.Files(), "g");
  CXmlElement* inner = host.AddGroup(group, "h");
  CXmlElement* deep = host.AddFile(inner, "deep.c");
  CXmlElement* direct = host.AddFile(group, "direct.s");
  CXmlElement* loose = host.AddFile(host.Files(), "loose.c");
  CXmlElement* kept = host.AddFile(host.Files(), "kept.lib");
  // All four files would match the removal of Debug, so the ones missing from the transcript are
  // those the plug-in has forgotten.
  for (CXmlElement* f : {deep, direct, loose, kept}) AddNode(f, "FileConfig", {{"Name", "Debug"}});

  // Removing the outer group must also drop deep.c, which sits one group further down. The library
  // file remains and shows that, unlike headers, libraries are tracked.
  Changed(1, group);
  Changed(1, loose);
  host.ClearCalls();
  Changed(1, debug);
  EXPECT_EQ(Transcript(host), std::vector<std::string>{"HostRemoveElement FileConfig/Debug"});
  EXPECT_EQ(host.calls[0].element, kept);
}

TEST_F(ConfigurationTest, ActiveConfigurationChangeRefreshesLocalMarks) {
  host.AddConfiguration("Debug");
  host.AddConfiguration("Release");
  CXmlElement* group = host.AddGroup(host.Files(), "g");
  CXmlElement* file = host.AddFile(group, "a.c");
  // The file has settings of its own for Release and none for Debug, so its mark must follow the
  // active configuration.
  AddNode(file, "IAR_CParam", {{"Name", "Release"}});

  host.ClearCalls();
  Changed(2, nullptr);
  EXPECT_TRUE(host.calls.empty());
  Changed(2, "Release");
  EXPECT_STREQ(host.Files()->Attribute("LocalConfigure"), "0");
  // The mark belongs to the file alone: the group that contains it stays at "0".
  EXPECT_STREQ(group->Attribute("LocalConfigure"), "0");
  EXPECT_STREQ(file->Attribute("LocalConfigure"), "1");
  // Switching back has to reset the mark, not just leave the earlier "1" in place.
  Changed(2, "Debug");
  EXPECT_STREQ(file->Attribute("LocalConfigure"), "0");
  host.ClearCalls();
  Changed(7, "Debug");  // unknown codes are ignored
  EXPECT_TRUE(host.calls.empty());
}

TEST_F(ConfigurationTest, AddedFileIsClassified) {
  CXmlElement* file = host.AddFile(host.Files(), "src\\uart.c");
  EXPECT_EQ(AttributeText(file), "RelativePath=src\\uart.c;FileType=1;Output=uart.o;");
  CXmlElement* other = host.AddFile(host.Files(), "notes");
  EXPECT_EQ(AttributeText(other), "RelativePath=notes;FileType=7;");
  // A null element must be tolerated; returning from the call is the whole check.
  host.plugin->ElementAdded(nullptr);
}

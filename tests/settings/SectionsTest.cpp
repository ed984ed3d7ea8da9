#include <gtest/gtest.h>

#include <memory>

#include "project/ProjectModel.h"
#include "settings/SectionFields.h"
#include "settings/Sections.h"
#include "support/InProcessHost.h"
#include "support/TreeBuilder.h"

namespace {

const char* const kCParamDefaults =
    "List=;ListAsm=;MultitypeSupport=;Language=--ec++;RequirePrototypes=;CharSignedUnsigned=;"
    "LanguageConformance=-e;Interwork=--interwork;CpuMode=thumb;Optimization=-On;"
    "DebugRelease=--debug;EnRemark=;StandInclude=ARM\\INC;WarnAsErr=;DiagSuppress=;DiagRemark=;"
    "DiagWarn=;DiagErr=;Define=;UserCmd=;Dir=;state_3=111111111111;";
const char* const kAsmParamDefaults =
    "StandInclude=ARM\\INC;DebugInfo=-r;CaseSensitive=-s+;Multibyte=;MacroQuote=-M<>;"
    "AlterRigstName=-j;TabSpacing=-t8;Warning=-w+;MaxError=;Define=;Dir=;UserCmd=;OutputList=;"
    "state_3=11111111;";
const char* const kGeneralDefaults =
    "EndianMode=little;Library=ARM\\INC\\DLib_Config_Normal.h;Fpu=None;";
const char* const kLinkerDefaults =
    "Config=ARM\\CONFIG\\generic.icf;Entry=__iar_program_start;Semihosting=--semihosting;Define=;"
    "KeepSymbol=;Image=;DebugRelease=;EnableRemark=;WarAsErr=;AutoLibrary=;UseCmd=;"
    "ExtraLibrary=;ConfigDefine=;Map=;Log=;";

// Commits record to a fresh section and returns what the host received.
template <typename Record>
std::string CommitToEmpty(const Record& record) {
  InProcessHost host;
  CXmlElement section("S");
  EXPECT_TRUE(CommitSection(&section, record));
  std::vector<HostCall> updates = host.CallsNamed("HostUpdateElement");
  EXPECT_EQ(updates.size(), 1u);
  return updates.empty() ? "" : updates[0].detail;
}

}  // namespace

TEST(Sections, DefaultRecordsAreCommittedInTableOrder) {
  EXPECT_EQ(CommitToEmpty(DefaultCParam()), kCParamDefaults);
  EXPECT_EQ(CommitToEmpty(DefaultAsmParam()), kAsmParamDefaults);
  EXPECT_EQ(CommitToEmpty(DefaultGeneral()), kGeneralDefaults);
  EXPECT_EQ(CommitToEmpty(DefaultLinker()), kLinkerDefaults);
  EXPECT_EQ(CParamFields().count, 22u);
  EXPECT_EQ(AsmParamFields().count, 14u);
}

TEST(Sections, SecondCommitOfTheSameRecordCallsNothing) {
  InProcessHost host;
  CXmlElement section(kSecCParam);
  EXPECT_TRUE(CommitSection(&section, DefaultCParam()));
  EXPECT_FALSE(CommitSection(&section, DefaultCParam()));
  EXPECT_EQ(host.Count("HostUpdateElement"), 1u);
  EXPECT_EQ(ReadCParam(&section).Language, "--ec++");
}

TEST(Sections, CommitChangesValuesInPlaceAndKeepsOtherAttributes) {
  InProcessHost host;
  std::unique_ptr<CXmlElement> section(AddNode(nullptr, kSecAsmParam, {{"Name", "Debug"}}));
  CommitSection(section.get(), DefaultAsmParam());
  host.calls.clear();
  AsmParamRecord r = ReadAsmParam(section.get());
  r.TabSpacing = "-t4";
  EXPECT_TRUE(CommitSection(section.get(), r));
  ASSERT_EQ(host.Count("HostUpdateElement"), 1u);
  std::string expected = std::string("Name=Debug;") + kAsmParamDefaults;
  expected.replace(expected.find("-t8"), 3, "-t4");
  EXPECT_EQ(AttributeText(section.get()), expected);
}

TEST(Sections, CommitToANullSectionCallsNothing) {
  InProcessHost host;
  EXPECT_FALSE(CommitSection(nullptr, DefaultLinker()));
  EXPECT_EQ(host.calls.size(), 0u);
}

TEST(Sections, ReadGivesEmptyForMissingAndDefaultsForNoSection) {
  CXmlElement section(kSecAsmParam);
  section.SetAttribute("DebugInfo", "");
  section.SetAttribute("Warning", "-w-");
  AsmParamRecord r = ReadAsmParam(&section);
  EXPECT_EQ(r.TabSpacing, "");
  EXPECT_EQ(r.DebugInfo, "");
  EXPECT_EQ(r.Warning, "-w-");
  EXPECT_EQ(ReadAsmParam(nullptr).TabSpacing, "-t8");
  EXPECT_EQ(ReadCParam(nullptr).state_3, "111111111111");
  EXPECT_EQ(ReadGeneral(nullptr).Fpu, "None");
  EXPECT_EQ(ReadLinker(nullptr).Entry, "__iar_program_start");
}

TEST(Sections, FieldTablesFindByName) {
  const TextField<CParamRecord>* dir = CParamFields().Find("Dir");
  ASSERT_NE(dir, nullptr);
  EXPECT_EQ(dir->member, &CParamRecord::Dir);
  EXPECT_EQ(CParamFields().Find("TabSpacing"), nullptr);
  EXPECT_EQ(CParamFields().Find(nullptr), nullptr);
}

TEST(Sections, NewOutputFollowsTheConfiguration) {
  struct { const char* project; const char* expected; } cases[] = {
      {"motor", "OutName=0,.\\Debug\\motor;OutType=0;Debug=1;OutExe=1;OutExtra=0;OutList=Debug;"},
      {"", "OutName=0,.\\Debug\\;OutType=0;Debug=1;OutExe=1;OutExtra=0;OutList=Debug;"},
  };
  for (auto& c : cases) {
    InProcessHost host;
    Model().projectName = c.project;
    std::unique_ptr<CXmlElement> configuration(AddNode(nullptr, "Configuration", {{"Name", "Debug"}}));
    CXmlElement* output = AddNode(configuration.get(), kSecOutput);
    WriteNewSection(output, static_cast<const OutputRecord*>(nullptr));
    std::vector<HostCall> updates = host.CallsNamed("HostUpdateElement");
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].detail, c.expected);
  }
}

TEST(Sections, NewOutputWithoutConfigurationWritesNothing) {
  InProcessHost host;
  CXmlElement output(kSecOutput);
  WriteNewSection(&output, static_cast<const OutputRecord*>(nullptr));
  WriteNewSection(static_cast<CXmlElement*>(nullptr), static_cast<const UserRecord*>(nullptr));
  EXPECT_EQ(host.calls.size(), 0u);
}

TEST(Sections, NewUserAndDebugSectionsAreWrittenEvenWhenUnchanged) {
  InProcessHost host;
  CXmlElement user(kSecUser), debug(kSecDebug);
  WriteNewSection(&user, static_cast<const UserRecord*>(nullptr));
  WriteNewSection(&user, static_cast<const UserRecord*>(nullptr));
  WriteNewSection(&debug, static_cast<const DebugRecord*>(nullptr));
  std::vector<HostCall> updates = host.CallsNamed("HostUpdateElement");
  ASSERT_EQ(updates.size(), 3u);
  EXPECT_EQ(updates[1].detail, "BfC=0,?#0,?;BfB=0,?#0,?;AfB=0,?#0,?;Beep=1;SDebug=0;");
  EXPECT_EQ(updates[2].detail, "DbgType=0;sfSIM=0,1,(),();hwSIM=1,1,1,();Drv=(),();SrvOpt=;");
  ASSERT_NE(debug.Attribute("SrvOpt"), nullptr);
  // A given record is written as it is.
  UserRecord r = DefaultUser();
  r.Beep = 0;
  r.BfB = "1,make?#0,?";
  WriteNewSection(&user, &r);
  EXPECT_EQ(AttributeText(&user), "BfC=0,?#0,?;BfB=1,make?#0,?;AfB=0,?#0,?;Beep=0;SDebug=0;");
}

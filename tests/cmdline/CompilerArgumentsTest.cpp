#include <gtest/gtest.h>

#include "ProjectFixture.h"
#include "cmdline/CompilerArguments.h"
#include "project/Host.h"
#include "support/MessageBoxResponder.h"
#include "project/ProjectModel.h"

namespace {

// The seven switches that go with "-On" and "-Ol".
const char* const kLowSwitches =
    R"( "--no_cse" "--no_unroll" "--no_inline" "--no_code_motion" "--no_tbaa" "--no_clustering" "--no_scheduling")";
const char* const kMediumSwitches = R"( "--no_unroll" "--no_inline" "--no_tbaa" "--no_scheduling")";

// Every inheritable option of a level, marked with the level's letter and the option's index.
void SetLevelValues(CXmlElement* section, const char* letter, const char* optimization,
                    const char* mask) {
  static const char* const names[] = {"RequirePrototypes", "Interwork", "MultitypeSupport",
                                      "CharSignedUnsigned", "DebugRelease", "Language", "CpuMode",
                                      "LanguageConformance", "EnRemark", "WarnAsErr", "StandInclude"};
  for (int i = 0; i < 11; ++i)
    section->SetAttribute(names[i], (std::string(letter) + std::to_string(i)).c_str());
  section->SetAttribute("Optimization", optimization);
  section->SetAttribute("state_3", mask);
}

}  // namespace

class CompilerArguments : public ProjectFixture {
 protected:
  std::string Build(const std::string& listing = "C:\\P\\Debug") {
    std::string args;
    EXPECT_TRUE(BuildCompilerArguments(args, FindEffectiveSection(file, kSecCParam), listing));
    return args;
  }
};

TEST_F(CompilerArguments, SectionDefaults) {
  general->SetAttribute("Library", "");
  std::string expected = std::string(kLowSwitches) +
      R"( "--debug" "--endian" "little" "--cpu" "ARM7TDMI" "--ec++" "-e" "--fpu" "None")"
      R"( "-I" "C:\EW\ARM\INC"\ "--interwork" "--cpu_mode" "thumb" "-On")";
  EXPECT_EQ(Build(), expected);
}

TEST_F(CompilerArguments, EveryConfigurationOptionInStepOrder) {
  SetAttributes(cparam, {{"List", "-lCN"}, {"ListAsm", "-lA"}, {"Optimization", "-Om"},
                         {"MultitypeSupport", "--enable_multibytes"}, {"Language", "--eec++"},
                         {"RequirePrototypes", "--require_prototypes"},
                         {"CharSignedUnsigned", "--char_is_signed"},
                         {"LanguageConformance", "--strict_ansi"}, {"WarnAsErr", "--warnings_are_errors"},
                         {"EnRemark", "--remarks"}, {"DiagSuppress", "Pe001"}, {"DiagRemark", "Pe002"},
                         {"DiagWarn", "Pe003"}, {"DiagErr", "Pe004,Pe005"}, {"Interwork", ""},
                         {"CpuMode", "arm"}, {"Dir", "D:\\inc\\"}, {"Define", "X=1 Y"},
                         {"UserCmd", "--silent --no_wrap_diagnostics"}});
  SetAttributes(general, {{"EndianMode", "big"}, {"Fpu", "VFPv2"}, {"Library", "D:\\lib\\my.h"}});
  std::string expected =
      R"( "-lCN" "C:\P\Debug"\ "-lA" "C:\P\Debug"\ "--dlib_config" "D:\lib\my.h")" +
      std::string(kMediumSwitches) +
      R"( "--debug" "--endian" "big" "--cpu" "ARM7TDMI" "--enable_multibytes" "--eec++")"
      R"( "--require_prototypes" "--char_is_signed" "--strict_ansi" "--fpu" "VFPv2")"
      R"( "--warnings_are_errors" "--remarks" "--diag_suppress" "Pe001" "--diag_remark" "Pe002")"
      R"( "--diag_warning" "Pe003" "--diag_error" "Pe004,Pe005" "-I" "C:\EW\ARM\INC"\)"
      R"( "--cpu_mode" "arm" "-Om" "-ID:\inc"\ "-DX=1" "-DY" "--silent" "--no_wrap_diagnostics")";
  EXPECT_EQ(Build(), expected);
}

TEST_F(CompilerArguments, LibraryAndStandardIncludeJoinTheToolkitRoot) {
  struct {
    const char* library;
    const char* standInclude;
    const char* expectedStart;
    const char* expectedInclude;
  } cases[] = {
      {"ARM\\INC\\DLib_Config_Full.h", "ARM\\INC",
       R"( "--dlib_config" "C:\EW\ARM\INC\DLib_Config_Full.h")", R"( "-I" "C:\EW\ARM\INC"\)"},
      // No macro expansion: the text is joined as it stands.
      {"$TOOLKIT_DIR$\\INC\\x.h", "", R"( "--dlib_config" "C:\EW\$TOOLKIT_DIR$\INC\x.h")", ""},
      {"", "ARM\\INC\\", "", R"( "-I" "C:\EW\ARM\INC"\)"},
  };
  for (const auto& c : cases) {
    general->SetAttribute("Library", c.library);
    cparam->SetAttribute("StandInclude", c.standInclude);
    std::string expected = std::string(c.expectedStart) + kLowSwitches +
        R"( "--debug" "--endian" "little" "--cpu" "ARM7TDMI" "--ec++" "-e" "--fpu" "None")" +
        c.expectedInclude + R"( "--interwork" "--cpu_mode" "thumb" "-On")";
    EXPECT_EQ(Build(), expected) << c.library;
  }
}

TEST_F(CompilerArguments, ListingIntoTheObjectDirectory) {
  SetAttributes(cparam, {{"List", "-lC"}, {"Optimization", "-Oh"}, {"StandInclude", ""}});
  general->SetAttribute("Library", "");
  std::string expected =
      R"( "-lC" "D:\p\Debug"\ "--debug" "--endian" "little" "--cpu" "ARM7TDMI" "--ec++" "-e")"
      R"( "--fpu" "None" "--interwork" "--cpu_mode" "thumb" "-Oh")";
  EXPECT_EQ(Build("D:\\p\\Debug"), expected);
}

TEST_F(CompilerArguments, NoDeviceCoreNoCpuOption) {
  Context().device = nullptr;
  general->SetAttribute("Library", "");
  cparam->SetAttribute("Optimization", "-Ohs");
  EXPECT_EQ(Build(), R"( "--debug" "--endian" "little" "--ec++" "-e" "--fpu" "None")"
                     R"( "-I" "C:\EW\ARM\INC"\ "--interwork" "--cpu_mode" "thumb" "-Ohs")");
}

// Each inheritable option taken from a different level of the chain.
TEST_F(CompilerArguments, ChainsOfTwoAndThreeLevels) {
  general->SetAttribute("Library", "");
  struct {
    const char* name;
    bool groupLocal;          // the group's section counts ("LocalConfigure" 1)
    const char* fileMask;
    const char* groupMask;
    const char* expected;
  } cases[] = {
      {"two levels: own at even indices, the configuration's at odd ones", false,
       "010101010101", "000000000000",
       R"( "--no_cse" "--no_unroll" "--no_inline" "--no_code_motion" "--no_tbaa" "--no_clustering")"
       R"( "--no_scheduling" "F4" "--endian" "little" "--cpu" "ARM7TDMI" "F2" "C5" "F0" "C3")"
       R"( "C7" "--fpu" "None" "C9" "F8" "-I" "C:\EW\F10"\ "C1" "--cpu_mode" "F6" "-On")"
       R"( "-ID:\f"\ "-ID:\c"\ "-DCA" "-DGA" "-DFA" "-DSHARED" "--fx")"},
      {"three levels: file at 0 3 6 9, group at 1 4 7 10, configuration at 2 5 8 11", true,
       "011011011011", "101101101101",
       R"( "--no_cse" "--no_unroll" "--no_inline" "--no_code_motion" "--no_tbaa" "--no_clustering")"
       R"( "--no_scheduling" "G4" "--endian" "little" "--cpu" "ARM7TDMI" "C2" "C5" "F0" "F3")"
       R"( "G7" "--fpu" "None" "F9" "C8" "-I" "C:\EW\G10"\ "G1" "--cpu_mode" "F6" "-On")"
       R"( "-ID:\f"\ "-ID:\g"\ "-ID:\c"\ "-DGA" "-DSHARED" "-DCA" "-DFA" "-DSHARED" "--fx")"},
      {"three levels, everything from the group", true, "111111111111", "000000000000",
       R"( "G4" "--endian" "little" "--cpu" "ARM7TDMI" "G2" "G5" "G0" "G3" "G7" "--fpu" "None")"
       R"( "G9" "G8" "-I" "C:\EW\G10"\ "G1" "--cpu_mode" "G6" "-Oh")"
       R"( "-ID:\f"\ "-ID:\g"\ "-ID:\c"\ "-DGA" "-DSHARED" "-DCA" "-DFA" "-DSHARED" "--fx")"},
  };
  for (const auto& c : cases) {
    CXmlElement* own = AddLocalSection(file, kSecCParam, {{"Dir", "D:\\f"}, {"Define", "FA SHARED"},
                                                          {"UserCmd", "--fx"}});
    SetLevelValues(own, "F", "-Ol", c.fileMask);
    CXmlElement* grouped = AddLocalSection(group, kSecCParam, {{"Dir", "D:\\g"},
                                                               {"Define", "GA SHARED"}});
    SetLevelValues(grouped, "G", "-Oh", c.groupMask);
    if (!c.groupLocal) group->SetAttribute("LocalConfigure", "0");
    SetLevelValues(cparam, "C", "-On", "111111111111");
    SetAttributes(cparam, {{"Dir", "D:\\c"}, {"Define", "CA GA"}, {"UserCmd", "--cx"},
                           {"List", "-lC"}});
    EXPECT_EQ(Build(), c.expected) << c.name;
    file->RemoveChild(own);
    delete own;
    group->RemoveChild(grouped);
    delete grouped;
  }
}

TEST_F(CompilerArguments, LocalOptimizationLevelWins) {
  general->SetAttribute("Library", "");
  cparam->SetAttribute("Optimization", "-On");
  CXmlElement* grouped = AddLocalSection(group, kSecCParam, {{"Optimization", "-Om"},
                                                             {"state_3", "000000000000"}});
  (void)grouped;
  CXmlElement* own = AddLocalSection(file, kSecCParam, {{"Optimization", "-Oh"},
                                                        {"state_3", "000000000000"}});
  std::string tail = R"( "--debug" "--endian" "little" "--cpu" "ARM7TDMI" "--ec++" "-e")"
                     R"( "--fpu" "None" "-I" "C:\EW\ARM\INC"\ "--interwork" "--cpu_mode" "thumb")";
  SetAttributes(own, {{"DebugRelease", "--debug"}, {"Language", "--ec++"},
                      {"LanguageConformance", "-e"}, {"StandInclude", "ARM\\INC"},
                      {"Interwork", "--interwork"}, {"CpuMode", "thumb"}});
  // "0" at index 11 on the file: its own "-Oh", no switches, whatever the group and configuration say.
  EXPECT_EQ(Build(), tail + R"( "-Oh")");
  // "1" there on the file, "0" and "-Om" on the group: the medium switches and "-Om".
  own->SetAttribute("state_3", "000000000001");
  EXPECT_EQ(Build(), std::string(kMediumSwitches) + tail + R"( "-Om")");
}

TEST_F(CompilerArguments, NoConfigurationShowsTheMessageAndAppendsNothing) {
  SectionChain settings = FindEffectiveSection(file, kSecCParam);
  Model().configurations.Clear();
  MessageBoxResponder responder(kMessageBoxOk);  // the OK button of style 0
  std::string args = " \"--IDE2\"";
  EXPECT_FALSE(BuildCompilerArguments(args, settings, "C:\\P\\Debug"));
  const MessageBoxSeen& box = responder.First();
  EXPECT_TRUE(box.found);
  EXPECT_EQ(box.text, kNoConfigurationMessage);
  EXPECT_EQ(args, " \"--IDE2\"");
}

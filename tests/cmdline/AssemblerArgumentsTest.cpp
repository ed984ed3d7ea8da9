#include <gtest/gtest.h>

#include "ProjectFixture.h"
#include "cmdline/AssemblerArguments.h"
#include "project/ProjectModel.h"

class AssemblerArguments : public ProjectFixture {
 protected:
  std::string Build(const std::string& listing = "D:\\p\\Debug") {
    std::string args;
    EXPECT_TRUE(BuildAssemblerArguments(args, FindEffectiveSection(file, kSecAsmParam), listing));
    return args;
  }
};

static const char* const kDefaultTail =
    R"( "--fpu" "None" "-IC:\EW\ARM\INC"\ "-w+" "-j" "-M<>" "-r" "-s+")";

TEST_F(AssemblerArguments, SectionDefaults) {
  EXPECT_EQ(Build(), std::string(R"( "--cpu" "ARM7TDMI")") + kDefaultTail);
}

TEST_F(AssemblerArguments, ListingOnlyWhenExactlyOne) {
  struct {
    const char* outputList;
    const char* expected;
  } cases[] = {
      {"1", R"( "--cpu" "ARM7TDMI" "-LD:\p\Debug"\ "-t8")"},
      {"0", R"( "--cpu" "ARM7TDMI")"},
      {"", R"( "--cpu" "ARM7TDMI")"},
      {"11", R"( "--cpu" "ARM7TDMI")"},
  };
  for (const auto& c : cases) {
    asmparam->SetAttribute("OutputList", c.outputList);
    EXPECT_EQ(Build(), c.expected + std::string(kDefaultTail)) << c.outputList;
  }
}

TEST_F(AssemblerArguments, EveryOptionInStepOrder) {
  SetAttributes(asmparam, {{"OutputList", "1"}, {"TabSpacing", "-t4"}, {"Multibyte", "-n"},
                           {"MacroQuote", "-M()"}, {"AlterRigstName", ""}, {"Warning", "-w-"},
                           {"MaxError", "-E10"}, {"CaseSensitive", "-s-"}, {"DebugInfo", ""},
                           {"StandInclude", ""}, {"Dir", "D:\\a;D:\\b\\"}, {"Define", "X Y X"},
                           {"UserCmd", "--no_warnings -DZ"}});
  general->SetAttribute("Fpu", "VFP9-S");
  general->SetAttribute("EndianMode", "big");  // the assembler gets no "--endian"
  EXPECT_EQ(Build("C:\\out\\"), R"( "--cpu" "ARM7TDMI" "-LC:\out"\ "-t4" "--fpu" "VFP9-S")"
                                R"~( "-ID:\a"\ "-ID:\b"\ "-w-" "-E10" "-M()" "-n" "-s-")~"
                                R"( "--no_warnings" "-DZ" "-DX" "-DY")");
}

// Each inheritable option from a different level; extra options before the chain and all symbols.
TEST_F(AssemblerArguments, ChainOfThreeLevels) {
  static const char* const names[] = {"DebugInfo", "CaseSensitive", "Multibyte", "AlterRigstName",
                                      "MacroQuote", "MaxError", "StandInclude", "Warning"};
  CXmlElement* own = AddLocalSection(file, kSecAsmParam, {{"Dir", "D:\\f"}, {"Define", "FA S"},
                                                          {"UserCmd", "--fx"}, {"state_3", "01101101"}});
  CXmlElement* grouped = AddLocalSection(group, kSecAsmParam, {{"Dir", "D:\\g"}, {"Define", "GA S"},
                                                               {"UserCmd", "--gx"},
                                                               {"state_3", "10110110"}});
  SetAttributes(asmparam, {{"Dir", "D:\\c"}, {"Define", "CA GA"}, {"OutputList", "1"}});
  for (int i = 0; i < 8; ++i) {
    std::string n = std::to_string(i);
    own->SetAttribute(names[i], ("F" + n).c_str());
    grouped->SetAttribute(names[i], ("G" + n).c_str());
    asmparam->SetAttribute(names[i], ("C" + n).c_str());
  }
  EXPECT_EQ(Build(), R"( "--cpu" "ARM7TDMI" "--fpu" "None" "-IC:\EW\F6"\ "-ID:\f"\)"
                     R"( "G7" "C5" "F3" "G4" "C2" "F0" "G1" "--fx")"
                     R"( "-ID:\g"\ "-ID:\c"\ "-DGA" "-DS" "-DCA" "-DFA" "-DS")");
}

TEST_F(AssemblerArguments, LocalWarningSettingWins) {
  AddLocalSection(group, kSecAsmParam, {{"Warning", "-w+"}, {"state_3", "00000000"}});
  CXmlElement* own = AddLocalSection(file, kSecAsmParam, {{"Warning", "-w-"}, {"state_3", "11111110"}});
  (void)own;
  EXPECT_EQ(Build(), R"( "--cpu" "ARM7TDMI" "--fpu" "None" "-w-")");
}

TEST_F(AssemblerArguments, NoConfigurationStopsAfterTheListing) {
  AddLocalSection(file, kSecAsmParam, {{"OutputList", "1"}, {"TabSpacing", "-t4"}, {"Warning", "-w+"},
                                       {"state_3", "00000000"}});
  SectionChain settings = FindEffectiveSection(file, kSecAsmParam);
  Model().configurations.Clear();
  std::string args;
  EXPECT_FALSE(BuildAssemblerArguments(args, settings, "D:\\p\\Debug"));
  EXPECT_EQ(args, R"( "--cpu" "ARM7TDMI" "-LD:\p\Debug"\ "-t4")");
}

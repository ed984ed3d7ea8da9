// The simulated assembler run as a process on real files.
#include <gtest/gtest.h>

#include "SimTools.h"

TEST(SimAssembler, AcceptsThePluginsOptionsAndWritesListingAndObject) {
  TempDir dir;
  dir.Write("src\\start.s", "#include \"regs.inc\"\n        MOV R0, R1  ; sim: warning As5 odd move\n");
  dir.Write("inc\\regs.inc", "; registers\n");
  std::string args = " \"--IDE2\"" + Q(dir / "src\\start.s") + Q("-o") + Q(dir / "Debug\\start.o") + Q("--cpu") +
                     Q("ARM7TDMI") + QDir("-L" + dir / "Debug") + Q("-t8") + Q("--fpu") + Q("None") +
                     QDir("-I" + ToolkitInc()) + QDir("-I" + dir / "inc") + Q("-w+") + Q("-E10") + Q("-j") +
                     Q("-M<>") + Q("-n") + Q("-r") + Q("-s+") + Q("-DDEBUG=1");
  ToolRun run = RunTool("iasmarm", args, dir.path());
  ASSERT_EQ(1, run.ran);
  EXPECT_EQ(0, run.exitCode) << run.output;
  EXPECT_EQ(std::vector<std::string>{dir / "inc\\regs.inc"}, FileRecords(run.output));
  EXPECT_NE(std::string::npos, run.output.find("$$FILEPATH \"" + dir / "src\\start.s" +
                                               "\" $$COM_POS \"2\" \"21\" $$TYPE \"10\" $$TAG \"As5\" $$TXT_BEGIN "
                                               "\"odd move\""))
      << run.output;
  EXPECT_NE(std::string::npos, ReadFileText(dir / "Debug\\start.lst").find("MOV R0, R1"));
  EXPECT_NE(std::string::npos, ReadFileText(dir / "Debug\\start.o").find("tool iasmarm"));
}

// The assembler's message types: errors and fatal errors are 14.
TEST(SimAssembler, DirectiveTypes) {
  struct Case {
    const char* directive;
    const char* type;
    int exitCode;
  } cases[] = {{"// sim: warning W1 text", "10", 0}, {"; sim: error E1 text", "14", 2}, {"// sim: fatal F1 text", "14", 2},
               {"; sim: remark R1 text", "3", 0}};
  for (const Case& c : cases) {
    TempDir dir;
    dir.Write("a.s", std::string("  NOP ") + c.directive + "\n");
    ToolRun run = RunTool("iasmarm", " \"--IDE2\"" + Q(dir / "a.s") + Q("-o") + Q(dir / "a.o"), dir.path());
    EXPECT_EQ(c.exitCode, run.exitCode) << c.directive;
    EXPECT_NE(std::string::npos, run.output.find(std::string("$$COM_POS \"1\" \"7\" $$TYPE \"") + c.type + "\""))
        << c.directive << "\n" << run.output;
  }
}

TEST(SimAssembler, WarningsOffDropsWarnings) {
  TempDir dir;
  dir.Write("a.s", "  NOP ; sim: warning W1 text\n");
  ToolRun run = RunTool("iasmarm", " \"--IDE2\"" + Q(dir / "a.s") + Q("-o") + Q(dir / "a.o") + Q("-w-"), dir.path());
  EXPECT_EQ(0, run.exitCode);
  EXPECT_EQ(std::string::npos, run.output.find("\"W1\""));
}

TEST(SimAssembler, MissingSourceIsAnError) {
  TempDir dir;
  ToolRun run = RunTool("iasmarm", " \"--IDE2\"" + Q(dir / "gone.s") + Q("-o") + Q(dir / "gone.o"), dir.path());
  EXPECT_EQ(2, run.exitCode);
  EXPECT_NE(std::string::npos, run.output.find("$$TYPE \"14\""));
}

// The enumerations, the debug settings and the compilation database of the blinky sample.
#include <windows.h>

#include "BlinkyFixture.h"

// Asks for the headers twice, around a build. Before it, deps still succeeds with exit code 0 but
// prints nothing. After it, each header has to fill exactly one line, so a header listed twice
// fails the test just as a missing one does.
TEST_F(QvhostBlinky, DepsListsTheHeadersOfTheLastCompile) {
  QvhostResult before = Qv({"deps", "src/main.c"});
  EXPECT_RUN(0, before);
  EXPECT_EQ("", before.out);
  EXPECT_RUN(0, Qv({"build"}));
  QvhostResult after = Qv({"deps", "src/main.c"});
  EXPECT_RUN(0, after);
  EXPECT_EQ(1, CountLines(after.out, "inc\\board.h"));
  EXPECT_EQ(1, CountLines(after.out, "inc\\led.h"));
  EXPECT_EQ(1, CountLines(after.out, "stdint.h"));
}

TEST_F(QvhostBlinky, IncludesListsTheStandardThenTheProjectDirectories) {
  QvhostResult r = Qv({"includes"});
  EXPECT_RUN(0, r);
  size_t standard = r.out.find("ARM\\INC");
  size_t project = r.out.find(ws.ProjectFolder() + "inc");
  // Both offsets are checked against npos before they are compared. npos is the largest size_t, so
  // a missing project directory alone would still pass the order check below.
  EXPECT_NE(std::string::npos, standard) << r.out;
  EXPECT_NE(std::string::npos, project) << r.out;
  EXPECT_LT(standard, project);
}

TEST_F(QvhostBlinky, DebugInfoShowsEveryField) {
  QvhostResult r = Qv({"debug-info"});
  EXPECT_RUN(0, r);
  // The leading blanks and the column padding belong to the searched text, so a changed layout
  // fails here as well as a changed value.
  for (const char* line : {"  useSimulator        1", "  simLoadDebugInfo    1", "  simRunToMain        0",
                           "  hwDownload          1", "  constant4           4", "  memory regions      0",
                           "  descriptor          set", "  SetDrvPath          set"})
    EXPECT_EQ(1, CountLines(r.out, line)) << line << "\n" << r.out;
  EXPECT_EQ(1, CountLines(r.out, "blinky.out")) << r.out;
}

TEST_F(QvhostBlinky, CompdbRecordsEveryCompileAndRunsNothing) {
  std::string log = ws.Path("sim.log");
  // A process started from here inherits the variable. Passing nullptr after the run removes it
  // again, so that later runs do not see it.
  SetEnvironmentVariableA("OSTREVIN_SIM_LOG", log.c_str());
  std::string project = ws.Read("blinky.qvproj");
  QvhostResult r = Qv({"compdb"});
  SetEnvironmentVariableA("OSTREVIN_SIM_LOG", nullptr);
  EXPECT_RUN(0, r);
  std::string json = ws.Read("compile_commands.json");
  // One entry for each source: four for the compiler and one for the assembler make the five.
  EXPECT_EQ(5, CountLines(json, "\"command\":"));
  EXPECT_EQ(4, CountLines(json, "iccarm.exe"));
  EXPECT_EQ(1, CountLines(json, "iasmarm.exe"));
  EXPECT_EQ(5, CountLines(json, "--IDE2"));
  // JSON doubles each backslash, so src\main.c has to be searched as src\\main.c. The path is
  // converted first because the file text is compared as UTF-8.
  std::string mainPath = ToUtf8(ws.Path("src\\main.c")), escaped;
  for (char c : mainPath) escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
  EXPECT_EQ(1, CountLines(json, "\"file\": \"" + escaped + "\"")) << json;
  EXPECT_FALSE(ws.Exists("sim.log"));
  EXPECT_FALSE(ws.Exists("Debug\\main.o"));
  EXPECT_EQ(project, ws.Read("blinky.qvproj"));
}

TEST_F(QvhostBlinky, TheProjectsDeviceGivesTheCompilerItsCore) {
  EXPECT_RUN(0, Qv({"device", "STM32F103RB", "--core", "Cortex-M3"}));
  EXPECT_NE(std::string::npos, ws.Read("blinky.qvproj").find("<Property Text=\"CPU=CPUTYPE(Cortex-M3)\"/>"));
  EXPECT_EQ("device: STM32F103RB\n  CPU=CPUTYPE(Cortex-M3)\n", Qv({"device"}).out);
  EXPECT_RUN(0, Qv({"compdb"}));
  // The quotes sit inside a JSON string, so the searched text has a backslash before each of them.
  // All five commands must carry the core, the assembler's included.
  EXPECT_EQ(5, CountLines(ws.Read("compile_commands.json"), "\\\"--cpu\\\" \\\"Cortex-M3\\\""));
}

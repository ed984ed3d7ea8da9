// A build that is killed. (Ctrl+C is ctrl_c_stops_build.sh: a console event needs a console, which
// a test process under Wine does not have; the refused build is serial/RefusedBuildTest.cpp.)
#include <windows.h>

#include "BlinkyFixture.h"

namespace {

class QvhostSlowBuild : public QvhostSlowProject {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(QvhostSlowProject::SetUp());
    before = ws.Read("p.qvproj");
  }
  std::string before;
};

}  // namespace

TEST_F(QvhostSlowBuild, AKilledBuildLeavesTheProjectFileAsItWas) {
  ws.Start({"build"});
  ASSERT_TRUE(ws.WaitForOutput("Compiling slow.c"));
  ws.Kill();
  ws.Wait();
  EXPECT_EQ(before, ws.Read("p.qvproj"));
  EXPECT_RUN(0, Qv({"config", "list"}));
}

// The killed build compiled quick.c, but its header records never reached the project file: the
// fresh object is not taken for up to date, and a change of the header it includes is seen.
TEST_F(QvhostSlowBuild, AfterAKilledBuildAHeaderChangeRecompilesWhatTheKilledBuildCompiled) {
  ws.Write("src\\quick.h", "#define QUICK 1\n");
  ws.Write("src\\quick.c", "#include \"quick.h\"\nint quick;\n");
  ws.Start({"build"});
  ASSERT_TRUE(ws.WaitForOutput("Compiling slow.c"));
  ws.Kill();
  ws.Wait();
  ASSERT_TRUE(ws.Exists("Debug\\quick.o"));
  ws.Write("src\\quick.h", "#define QUICK 2\n");
  QvhostResult build = Qv({"build"});
  EXPECT_RUN(0, build);
  EXPECT_NE(std::string::npos, build.out.find("Compiling quick.c")) << build.out;
  // Now the records are saved with the objects they describe: nothing is compiled again.
  QvhostResult again = Qv({"build"});
  EXPECT_RUN(0, again);
  EXPECT_EQ(std::string::npos, again.out.find("Compiling")) << again.out;
}

// Killed after its compile loop, while the after-build command runs: the build compiled both
// sources, but the project file never got their header records. The next build compiles them again
// although nothing changed, and from then on they are up to date.
TEST(QvhostKilledAfterTheCompiles, TheNextBuildCompilesWhatTheKilledBuildCompiled) {
  Workspace ws;
  ASSERT_TRUE(ws.RecordToolchain());
  ws.WriteEmptyProject();
  ws.Write("src\\one.h", "#define ONE 1\n");
  ws.Write("src\\a.c", "#include \"one.h\"\nint a;\n");
  ws.Write("src\\b.c", "#include \"one.h\"\nint b;\n");
  // The after-build command: a compile that takes long.
  ws.Write("after\\wait.c", "// sim: sleep 30000\n");
  ws.Write("after\\wait.bat", std::string("@\"") + OSTREVIN_STAGE_DIR + "\\toolkit\\ARM\\bin\\iccarm.exe\" \"" +
                                  ws.Path("after\\wait.c") + "\" -o \"" + ws.Path("after\\wait.o") + "\"\r\n");
  for (const std::vector<std::string>& args : {std::vector<std::string>{"config", "add", "Debug"},
                                               {"file", "add", "src/a.c"}, {"file", "add", "src/b.c"}})
    ASSERT_EQ(0, ws.Run(args).exitCode);
  std::string project = ws.Read("p.qvproj");
  size_t after = project.find("AfB=\"", project.find("<IAR_User "));
  ASSERT_NE(std::string::npos, after);
  after += 5;
  project.replace(after, project.find('"', after) - after, "1," + ws.Path("after\\wait.bat") + "?#0,?");
  ws.Write("p.qvproj", project);
  const std::string before = ws.Read("p.qvproj");

  ws.Start({"build"});
  ASSERT_TRUE(ws.WaitForOutput("User Command #1:")) << ws.PartialOutput();
  ws.Kill();
  ws.Wait();
  ASSERT_TRUE(ws.Exists("Debug\\a.o") && ws.Exists("Debug\\b.o"));
  EXPECT_EQ(before, ws.Read("p.qvproj"));

  ws.Write("after\\wait.c", "int quick;\n");
  QvhostResult build = ws.Run({"build"});
  EXPECT_RUN(0, build);
  EXPECT_EQ(1, CountLines(build.out, "Compiling a.c")) << build.out;
  EXPECT_EQ(1, CountLines(build.out, "Compiling b.c")) << build.out;
  QvhostResult again = ws.Run({"build"});
  EXPECT_RUN(0, again);
  EXPECT_EQ(0, CountLines(again.out, "Compiling ")) << again.out;
  // The header records saved now are seen: a change of the header compiles both.
  ws.Touch("src\\one.h");
  QvhostResult header = ws.Run({"build"});
  EXPECT_EQ(2, CountLines(header.out, "Compiling ")) << header.out;
}

namespace {

// Waits up to 10 seconds for the tools started by the ended process host to be gone; ends and
// returns those that are not.
std::vector<unsigned long> ToolsLeftBehind(unsigned long host) {
  std::vector<unsigned long> left = ToolsStartedBy(host);
  for (int i = 0; i < 100 && !left.empty(); ++i) {
    Sleep(100);
    left = ToolsStartedBy(host);
  }
  for (unsigned long id : left) {
    HANDLE tool = OpenProcess(PROCESS_TERMINATE, FALSE, id);
    if (tool) {
      TerminateProcess(tool, 99);
      CloseHandle(tool);
    }
  }
  return left;
}

}  // namespace

// No tool outlives a killed host: neither the compiler it is starting the moment it has written
// "Compiling slow.c" (a tool created but not yet under the host's control stayed behind
// suspended, for good) nor one that runs.
TEST_F(QvhostSlowBuild, NoToolOutlivesAKilledHost) {
  const std::string log = ws.Path("sim.log");
  SetEnvironmentVariableA("OSTREVIN_SIM_LOG", log.c_str());
  for (bool running : {false, true}) {
    SCOPED_TRACE(running ? "killed while slow.c compiles" : "killed as slow.c's compiler starts");
    DeleteFileA(log.c_str());
    ws.Start({"build"});
    unsigned long host = ws.ProcessId();
    ASSERT_NE(0u, host);
    bool reached = false;
    for (int i = 0; i < 12000 && !reached; ++i) {
      reached = running ? ws.Read("sim.log").find("slow.c") != std::string::npos
                        : ws.PartialOutput().find("Compiling slow.c") != std::string::npos;
      if (!reached) Sleep(5);
    }
    ws.Kill();
    ws.Wait();
    ASSERT_TRUE(reached) << "the build did not reach slow.c";
    std::vector<unsigned long> left = ToolsLeftBehind(host);
    EXPECT_TRUE(left.empty()) << left.size() << " tool(s) outlived the host";
  }
  SetEnvironmentVariableA("OSTREVIN_SIM_LOG", nullptr);
  EXPECT_FALSE(ws.Exists("Debug\\slow.o"));
}

// A build that is killed. (Ctrl+C is ctrl_c_stops_build.sh: a console event needs a console, which
// a test process under Wine does not have; the refused build is serial/RefusedBuildTest.cpp.)
#include <windows.h>

#include "BlinkyFixture.h"

namespace {

// Waits until the started process has printed what, or 60 seconds have passed.
bool WaitForOutput(Workspace& ws, const std::string& what) {
  for (int i = 0; i < 600; ++i) {
    if (ws.PartialOutput().find(what) != std::string::npos) return true;
    Sleep(100);
  }
  return false;
}

class QvhostSlowBuild : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ws.RecordToolchain());
    ASSERT_TRUE(MakeSlowProject(ws));
    before = ws.Read("p.qvproj");
  }
  QvhostResult Qv(const std::vector<std::string>& args) { return ws.Run(args); }

  Workspace ws;
  std::string before;
};

}  // namespace

TEST_F(QvhostSlowBuild, AKilledBuildLeavesTheProjectFileAsItWas) {
  ws.Start({"build"});
  ASSERT_TRUE(WaitForOutput(ws, "Compiling slow.c"));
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
  ASSERT_TRUE(WaitForOutput(ws, "Compiling slow.c"));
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

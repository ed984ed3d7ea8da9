// A build that is refused or killed. (Ctrl+C is ctrl_c_stops_build.sh: a console event needs a
// console, which a test process under Wine does not have.)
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

// A project made with the host's own commands: one configuration, a quick source and a slow one.
void MakeProject(Workspace& ws) {
  ws.Write("p.qvproj",
           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<QuorvaneHostProject version=\"1\">\n"
           "  <QuorvaneProject><Configurations/><Files/></QuorvaneProject>\n</QuorvaneHostProject>\n");
  ws.Write("src\\quick.c", "int quick;\n");
  ws.Write("src\\slow.c", "// sim: sleep 8000\nint slow;\n");
  ASSERT_EQ(0, ws.Run({"config", "add", "Debug"}).exitCode);
  ASSERT_EQ(0, ws.Run({"file", "add", "src/quick.c"}).exitCode);
  ASSERT_EQ(0, ws.Run({"file", "add", "src/slow.c"}).exitCode);
}

class QvhostSlowBuild : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ws.RecordToolchain());
    MakeProject(ws);
    before = ws.Read("p.qvproj");
  }
  QvhostResult Qv(const std::vector<std::string>& args) { return ws.Run(args); }

  Workspace ws;
  std::string before;
};

}  // namespace

TEST(QvhostRefusedBuild, WithoutAToolchainShowsThePluginsMessageAndExitsTwo) {
  Workspace ws(false);  // no preferences library: no profile names a tool directory
  MakeProject(ws);
  QvhostResult r = ws.Run({"build"});
  EXPECT_EQ(2, r.exitCode) << r.out << r.err;
  EXPECT_EQ(1, CountLines(r.out, "没有找到需要的IAR编译工具链，请配置好工具链以后")) << r.out;
  EXPECT_EQ(1, CountLines(r.out, "重新打开工程或创建工程")) << r.out;
  EXPECT_EQ(2, ws.Run({"compile", "src/quick.c"}).exitCode);
}

TEST_F(QvhostSlowBuild, AKilledBuildLeavesTheProjectFileAsItWas) {
  ws.Start({"build"});
  ASSERT_TRUE(WaitForOutput(ws, "Compiling slow.c"));
  ws.Kill();
  ws.Wait();
  EXPECT_EQ(before, ws.Read("p.qvproj"));
  EXPECT_RUN(0, Qv({"config", "list"}));
}

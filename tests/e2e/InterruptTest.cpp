// A build that is refused, killed or stopped with Ctrl+Break.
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

class QvhostSlowBuild : public QvhostBlinky {
 protected:
  void SetUp() override {
    QvhostBlinky::SetUp();
    ws.Write("src\\slow.c", "// sim: sleep 20000\nint slow;\n");
    ASSERT_EQ(0, Qv({"file", "add", "src/slow.c", "--group", "Application"}).exitCode);
    before = ws.Read("blinky.qvproj");
  }
  std::string before;
};

}  // namespace

TEST(QvhostRefusedBuild, WithoutAToolchainShowsThePluginsMessageAndExitsTwo) {
  Workspace ws(false);  // no preferences library: no profile names a tool directory
  ws.CopySample("blinky");
  ASSERT_EQ(0, ws.Run({"import", "blinky.ewp"}).exitCode);
  QvhostResult r = ws.Run({"build"});
  EXPECT_EQ(2, r.exitCode) << r.out << r.err;
  EXPECT_EQ(1, CountLines(r.out, "没有找到需要的IAR编译工具链，请配置好工具链以后")) << r.out;
  EXPECT_EQ(1, CountLines(r.out, "重新打开工程或创建工程")) << r.out;
  EXPECT_EQ(2, ws.Run({"compile", "src/main.c"}).exitCode);
}

TEST_F(QvhostSlowBuild, AKilledBuildLeavesTheProjectFileAsItWas) {
  ws.Start({"build"});
  ASSERT_TRUE(WaitForOutput(ws, "Compiling slow.c"));
  ws.Kill();
  ws.Wait();
  EXPECT_EQ(before, ws.Read("blinky.qvproj"));
  EXPECT_RUN(0, Qv({"config", "list"}));
}

TEST_F(QvhostSlowBuild, CtrlBreakStopsTheBuildAndTheProjectIsSaved) {
  ws.Start({"build"});
  ASSERT_TRUE(WaitForOutput(ws, "Compiling slow.c"));
  ASSERT_TRUE(ws.SendCtrlBreak());
  QvhostResult r = ws.Wait();
  EXPECT_EQ(1, r.exitCode) << r.out << r.err;
  EXPECT_EQ(1, CountLines(r.out, "Stop by user .")) << r.out;
  EXPECT_EQ(0, CountLines(r.out, "Linking..."));
  // The headers of the sources compiled before the stop are kept.
  EXPECT_NE(std::string::npos, ws.Read("blinky.qvproj").find("<Header RelativePath=\"inc\\board.h\"/>"));
  EXPECT_RUN(0, Qv({"config", "list"}));
}

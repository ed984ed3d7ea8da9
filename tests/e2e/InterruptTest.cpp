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

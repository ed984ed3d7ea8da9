// Two qvhost processes on one project: a command that changes it holds the project for its whole
// run; a second one waits a little, then refuses; reading commands run all the same.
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

class QvhostTwoRuns : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ws.RecordToolchain());
    ASSERT_TRUE(MakeSlowProject(ws));
    ws.Write("src\\brief.h", "int brief_h;\n");
    ws.Write("src\\brief.c", "// sim: sleep 1000\n#include \"brief.h\"\nint brief;\n");
    ASSERT_EQ(0, ws.Run({"file", "add", "src/brief.c"}).exitCode);
  }
  QvhostResult Qv(const std::vector<std::string>& args) { return ws.Run(args); }

  Workspace ws;
};

}  // namespace

TEST_F(QvhostTwoRuns, AChangeWhileABuildRunsIsRefusedAndTheBuildKeepsItsRecords) {
  ws.Start({"build"});
  ASSERT_TRUE(WaitForOutput(ws, "Compiling slow.c"));
  QvhostResult add = Qv({"config", "add", "Other"});
  EXPECT_RUN(1, add);
  EXPECT_EQ(1, CountLines(add.err, "another qvhost command is changing")) << add.err;
  QvhostResult list = Qv({"config", "list"});
  EXPECT_RUN(0, list);
  EXPECT_EQ("* Debug\n", list.out);
  QvhostResult build = ws.Wait();
  EXPECT_RUN(0, build);
  std::string project = ws.Read("p.qvproj");
  EXPECT_EQ(std::string::npos, project.find("Other"));
  EXPECT_EQ(1, CountLines(Qv({"deps", "src/brief.c"}).out, "brief.h")) << project;
  EXPECT_RUN(0, Qv({"config", "add", "Other"}));
  EXPECT_FALSE(ws.Exists("p.qvproj.lock"));
}

TEST_F(QvhostTwoRuns, ASecondChangeWaitsForAShortOneAndBothAreKept) {
  ws.Start({"compile", "src/brief.c"});
  ASSERT_TRUE(WaitForOutput(ws, "Compiling brief.c"));
  QvhostResult add = Qv({"config", "add", "Other"});
  EXPECT_RUN(0, add);
  EXPECT_RUN(0, ws.Wait());
  EXPECT_EQ("* Debug\n  Other\n", Qv({"config", "list"}).out);
  EXPECT_EQ(1, CountLines(Qv({"deps", "src/brief.c"}).out, "brief.h"));
}

TEST_F(QvhostTwoRuns, AKilledRunLeavesTheProjectFree) {
  ws.Start({"build"});
  ASSERT_TRUE(WaitForOutput(ws, "Compiling slow.c"));
  ws.Kill();
  ws.Wait();
  EXPECT_RUN(0, Qv({"config", "add", "Other"}));
}

// Two qvhost processes on one project: a command that changes it holds the project for its whole
// run; a second one waits a little, then refuses; reading commands run all the same.
#include <windows.h>

#include "BlinkyFixture.h"

namespace {

class QvhostTwoRuns : public QvhostSlowProject {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(QvhostSlowProject::SetUp());
    ws.Write("src\\brief.h", "int brief_h;\n");
    ws.Write("src\\brief.c", "// sim: sleep 1000\n#include \"brief.h\"\nint brief;\n");
    ASSERT_EQ(0, ws.Run({"file", "add", "src/brief.c"}).exitCode);
  }
};

}  // namespace

TEST_F(QvhostTwoRuns, AChangeWhileABuildRunsIsRefusedAndTheBuildKeepsItsRecords) {
  ws.Start({"build"});
  ASSERT_TRUE(ws.WaitForOutput("Compiling slow.c"));
  QvhostResult add = Qv({"config", "add", "Other"});
  EXPECT_RUN(2, add);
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
  ASSERT_TRUE(ws.WaitForOutput("Compiling brief.c"));
  QvhostResult add = Qv({"config", "add", "Other"});
  EXPECT_RUN(0, add);
  EXPECT_RUN(0, ws.Wait());
  EXPECT_EQ("* Debug\n  Other\n", Qv({"config", "list"}).out);
  EXPECT_EQ(1, CountLines(Qv({"deps", "src/brief.c"}).out, "brief.h"));
}

TEST_F(QvhostTwoRuns, AKilledRunLeavesTheProjectFree) {
  ws.Start({"build"});
  ASSERT_TRUE(ws.WaitForOutput("Compiling slow.c"));
  ws.Kill();
  ws.Wait();
  EXPECT_RUN(0, Qv({"config", "add", "Other"}));
}

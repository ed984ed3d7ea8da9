// What qvhost keeps beside the build output so that objects whose header records were never saved
// are compiled again, without changing the project file of a build that changed nothing.
#include <windows.h>

#include "BlinkyFixture.h"
#include "support/TempDir.h"

namespace {

// Moves a file's last-write time forward by secondsAhead from now, whatever it was.
void SetAhead(const std::string& path, int secondsAhead) {
  ASSERT_TRUE(SetLastWriteFromNow(path, secondsAhead)) << path;
}

}  // namespace

// After a full build, each case changes what lies beside the project and builds: the sources
// compiled are the ones whose objects the saved header records do not describe, and the project
// file ends byte for byte as it was (the flags qvhost set for the compile are put back).
TEST_F(QvhostBlinky, BuildsCompileWhatTheSavedRecordsDoNotCoverAndLeaveTheProjectAsItWas) {
  struct Case {
    const char* name;
    const char* stateFile;  // replaced by this text; null: left as it is, "-": removed
    const char* newerObject;  // an object rewritten by a run whose records were lost, or null
    int compiled;
  };
  const Case cases[] = {
      {"nothing changed", nullptr, nullptr, 0},
      {"no state yet (built by an earlier version)", "-", nullptr, 0},
      {"object rewritten after its records were saved", nullptr, "Debug\\main.o", 1},
      {"state file unreadable", "garbage\r\n", nullptr, 4},
  };
  EXPECT_RUN(0, Qv({"build"}));
  ASSERT_TRUE(ws.Exists("Debug\\qvhost-build.state"));
  const std::string project = ws.Read("blinky.qvproj");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.stateFile && std::string(c.stateFile) == "-") DeleteFileA(ws.Path("Debug\\qvhost-build.state").c_str());
    else if (c.stateFile) ws.Write("Debug\\qvhost-build.state", c.stateFile);
    if (c.newerObject) SetAhead(ws.Path(c.newerObject), 60);
    QvhostResult build = Qv({"build"});
    EXPECT_RUN(0, build);
    EXPECT_EQ(c.compiled, CountLines(build.out, "Compiling ")) << build.out;
    if (c.newerObject) {
      EXPECT_EQ(1, CountLines(build.out, "Compiling main.c")) << build.out;
    }
    EXPECT_EQ(project, ws.Read("blinky.qvproj"));
    // Compiled once, the objects are covered again.
    QvhostResult again = Qv({"build"});
    EXPECT_RUN(0, again);
    EXPECT_EQ(0, CountLines(again.out, "Compiling ")) << again.out;
    EXPECT_EQ(project, ws.Read("blinky.qvproj"));
  }
}

// A compile of one file that changed nothing leaves the project file as it was, too.
TEST_F(QvhostBlinky, CompileOfAnUpToDateFileLeavesTheProjectAsItWas) {
  EXPECT_RUN(0, Qv({"build"}));
  const std::string project = ws.Read("blinky.qvproj");
  QvhostResult compile = Qv({"compile", "src/main.c"});
  EXPECT_RUN(0, compile);
  EXPECT_EQ(1, CountLines(compile.out, "Compiling main.c")) << compile.out;
  EXPECT_EQ(project, ws.Read("blinky.qvproj"));
  QvhostResult build = Qv({"build"});
  EXPECT_EQ(0, CountLines(build.out, "Compiling ")) << build.out;
}

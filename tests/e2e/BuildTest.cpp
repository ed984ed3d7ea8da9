// Import, build, incremental build, one-file compile, clean and exclusion of the blinky sample.
#include "BlinkyFixture.h"

TEST_F(QvhostBlinky, ImportMirrorsConfigurationsGroupsOverridesAndExclusions) {
  QvhostResult list = Qv({"config", "list"});
  EXPECT_RUN(0, list);
  EXPECT_EQ("* Debug\n  Release\n", list.out);
  std::string project = ws.Read("blinky.qvproj");
  EXPECT_NE(std::string::npos, project.find("<Filter Name=\"Drivers\""));
  size_t board = project.find("<Filter Name=\"Board\"");
  EXPECT_NE(std::string::npos, board);
  EXPECT_LT(project.find("<Filter Name=\"Drivers\""), board);
  size_t clock = project.find("RelativePath=\"src\\clock.c\"");
  ASSERT_NE(std::string::npos, clock);
  EXPECT_NE(std::string::npos, project.find("<IAR_CParam Name=\"Debug\"", clock));
  size_t uart = project.find("RelativePath=\"src\\debug_uart.c\"");
  ASSERT_NE(std::string::npos, uart);
  EXPECT_NE(std::string::npos, project.find("<FileConfig Name=\"Release\" incBuild=\"\"", uart));
}

TEST_F(QvhostBlinky, ImportRefusesToReplaceAProject) {
  QvhostResult again = Qv({"import", "blinky.ewp"});
  EXPECT_RUN(2, again);
  EXPECT_NE(std::string::npos, again.err.find("exists already"));
}

TEST_F(QvhostBlinky, BuildThenIncrementalBuildsCompileOnlyWhatChanged) {
  QvhostResult full = Qv({"build"});
  EXPECT_RUN(0, full);
  EXPECT_EQ(4, CountLines(full.out, "Compiling "));
  EXPECT_EQ(1, CountLines(full.out, "Assembling startup.s"));
  EXPECT_EQ(1, CountLines(full.out, "Linking..."));
  EXPECT_EQ(1, CountLines(full.out, "Done: 0 Error(s)"));
  EXPECT_TRUE(ws.Exists("Debug\\blinky.out"));
  // The headers the compiler reported are kept in the project for the next run.
  EXPECT_NE(std::string::npos, ws.Read("blinky.qvproj").find("<Header RelativePath=\"inc\\board.h\"/>"));

  QvhostResult nothing = Qv({"build"});
  EXPECT_RUN(0, nothing);
  EXPECT_EQ(0, CountLines(nothing.out, "Compiling "));
  EXPECT_EQ(0, CountLines(nothing.out, "Assembling "));
  EXPECT_EQ(1, CountLines(nothing.out, "Linking..."));

  ws.Touch("inc\\debug_uart.h");
  QvhostResult one = Qv({"build"});
  EXPECT_RUN(0, one);
  EXPECT_EQ(1, CountLines(one.out, "Compiling "));
  EXPECT_EQ(1, CountLines(one.out, "Compiling debug_uart.c"));
}

TEST_F(QvhostBlinky, ReleaseBuildLeavesOutTheExcludedFile) {
  QvhostResult r = Qv({"build", "--config", "Release"});
  EXPECT_RUN(0, r);
  EXPECT_EQ(3, CountLines(r.out, "Compiling "));
  EXPECT_EQ(0, CountLines(r.out, "debug_uart.c"));
  EXPECT_TRUE(ws.Exists("Release\\blinky.out"));
  // --config is for this run only.
  EXPECT_EQ("* Debug\n  Release\n", Qv({"config", "list"}).out);
}

TEST_F(QvhostBlinky, RebuildCompilesEverything) {
  EXPECT_RUN(0, Qv({"build"}));
  QvhostResult r = Qv({"rebuild"});
  EXPECT_RUN(0, r);
  EXPECT_EQ(4, CountLines(r.out, "Compiling "));
}

TEST_F(QvhostBlinky, CompileOneFileShowsItsMessagesAndResult) {
  QvhostResult r = Qv({"compile", "src/led.c"});
  EXPECT_RUN(0, r);
  EXPECT_EQ(1, CountLines(r.out, "Compiling led.c"));
  EXPECT_EQ(1, CountLines(r.out, "Warning[Pe177]: variable \"unused_mask\" was declared but never referenced"));
  EXPECT_EQ(1, CountLines(r.out, "Result: 0 Error(s),1 Warning(s)."));
  EXPECT_TRUE(ws.Exists("Debug\\led.o"));
  // A file can also be named by its name alone when that is unique.
  EXPECT_RUN(0, Qv({"compile", "main.c"}));
  EXPECT_RUN(2, Qv({"compile", "nosuch.c"}));
}

TEST_F(QvhostBlinky, CompileErrorFailsTheCompileAndTheBuild) {
  ws.Write("src\\broken.c", "// sim: error Pe020 identifier \"x\" is undefined\n");
  EXPECT_RUN(0, Qv({"file", "add", "src/broken.c", "--group", "Application"}));
  QvhostResult compile = Qv({"compile", "broken.c"});
  EXPECT_RUN(1, compile);
  EXPECT_EQ(1, CountLines(compile.out, "ERROR[Pe020]: identifier \"x\" is undefined"));
  QvhostResult build = Qv({"build"});
  EXPECT_RUN(1, build);
  EXPECT_EQ(1, CountLines(build.out, "Failed: 1 Error(s)"));
  EXPECT_EQ(0, CountLines(build.out, "Linking..."));
}

TEST_F(QvhostBlinky, CleanDeletesTheBuildOutputOnly) {
  EXPECT_RUN(0, Qv({"build"}));
  ASSERT_TRUE(ws.Exists("Debug\\main.o"));
  EXPECT_RUN(0, Qv({"clean"}));
  EXPECT_FALSE(ws.Exists("Debug\\main.o"));
  EXPECT_FALSE(ws.Exists("Debug\\startup.o"));
  EXPECT_FALSE(ws.Exists("Debug\\blinky.out"));
  EXPECT_TRUE(ws.Exists("src\\main.c"));
  EXPECT_TRUE(ws.Exists("lib\\delay.o"));
  EXPECT_TRUE(ws.Exists("lib\\libmath.a"));
}

TEST_F(QvhostBlinky, ExcludedFilesAndGroupsAreNotBuiltUntilIncludedAgain) {
  struct Case {
    std::vector<std::string> target;
    std::vector<std::string> left;  // sources the excluded build does not compile
  } cases[] = {
      {{"src/led.c"}, {"led.c"}},
      {{"--group", "Drivers/Board"}, {"clock.c", "debug_uart.c"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> exclude = {"exclude"}, include = {"include"};
    exclude.insert(exclude.end(), c.target.begin(), c.target.end());
    include.insert(include.end(), c.target.begin(), c.target.end());
    EXPECT_RUN(0, Qv(exclude));
    QvhostResult without = Qv({"rebuild"});
    EXPECT_RUN(0, without);
    for (const std::string& source : c.left) EXPECT_EQ(0, CountLines(without.out, "Compiling " + source)) << source;
    EXPECT_RUN(0, Qv(include));
    QvhostResult with = Qv({"rebuild"});
    EXPECT_RUN(0, with);
    for (const std::string& source : c.left) EXPECT_EQ(1, CountLines(with.out, "Compiling " + source)) << source;
  }
}

TEST(QvhostImport, RefusalsShowThePluginsMessageAndWriteNoProject) {
  struct Case {
    const char* file;
    const char* text;
    int exitCode;
    const char* message;
  } cases[] = {
      {"broken.ewp", "<project><configuration><name>Debug</name></configuration>", 1, CorruptProjectText()},
      {"shouty.EWP", "<project/>", 2, PluginText("请选择 .ewp 文件!", "Please choose an .ewp file!")},
  };
  for (const Case& c : cases) {
    Workspace ws;
    ws.Write(c.file, c.text);
    QvhostResult r = ws.Run({"import", c.file});
    EXPECT_EQ(c.exitCode, r.exitCode) << c.file << "\n" << r.out << r.err;
    EXPECT_EQ(1, CountLines(r.out, c.message)) << c.file << "\n" << r.out;
    std::string name = c.file;
    std::string project = name.substr(0, name.find('.')) + ".qvproj";
    EXPECT_FALSE(ws.Exists(project)) << c.file;
  }
}

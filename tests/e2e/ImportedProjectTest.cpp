// An imported project builds as its .ewp says from the first build on, also after it was moved.
#include <windows.h>

#include "BlinkyFixture.h"

namespace {

// The lines of text that hold every one of parts.
std::vector<std::string> LinesWith(const std::string& text, std::initializer_list<const char*> parts) {
  std::vector<std::string> found;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    bool all = true;
    for (const char* p : parts) all = all && line.find(p) != std::string::npos;
    if (all) found.push_back(line);
    start = end + 1;
  }
  return found;
}

// Runs args in ws with the simulated tools' run log on; the log's text.
std::string RunLogged(Workspace& ws, const std::vector<std::string>& args, QvhostResult* result) {
  std::string log = ws.Path("sim.log");
  SetEnvironmentVariableA("OSTREVIN_SIM_LOG", log.c_str());
  *result = ws.Run(args);
  SetEnvironmentVariableA("OSTREVIN_SIM_LOG", nullptr);
  return ws.Read("sim.log");
}

}  // namespace

// clock.c has its own compiler options in Debug (-Ohz, CLOCK_FAST); main.c has none.
TEST_F(QvhostBlinky, ImportedPerFileOptionsApplyFromTheFirstBuildAndInTheCompilationDatabase) {
  EXPECT_NE(std::string::npos, ws.Read("blinky.qvproj").find("LocalConfigure=\"1\""));
  EXPECT_RUN(0, Qv({"compdb"}));
  std::string json = ws.Read("compile_commands.json");
  // Each entry's command stands on the line before its file.
  std::vector<std::string> entries = LinesWith(json, {"\"command\":"});
  ASSERT_EQ(5u, entries.size()) << json;
  EXPECT_EQ(1u, LinesWith(json, {"\"command\":", "CLOCK_FAST", "-Ohz", "clock.c"}).size()) << json;
  EXPECT_EQ(0u, LinesWith(json, {"\"command\":", "CLOCK_FAST", "main.c"}).size()) << json;

  QvhostResult build;
  std::string log = RunLogged(ws, {"build"}, &build);
  EXPECT_RUN(0, build);
  std::vector<std::string> clock = LinesWith(log, {"iccarm", "clock.c"});
  ASSERT_EQ(1u, clock.size()) << log;
  EXPECT_NE(std::string::npos, clock[0].find("CLOCK_FAST")) << clock[0];
  EXPECT_NE(std::string::npos, clock[0].find("-Ohz")) << clock[0];
  std::vector<std::string> main = LinesWith(log, {"iccarm", "main.c"});
  ASSERT_EQ(1u, main.size()) << log;
  EXPECT_EQ(std::string::npos, main[0].find("CLOCK_FAST")) << main[0];
}

// The project folder copied elsewhere, its first place gone: the link finds the configuration file
// in the new place, as the project stores it relative to the project folder.
TEST(QvhostImportedProject, AMovedProjectStillLinks) {
  Workspace first;
  first.CopySample("blinky");
  ASSERT_TRUE(first.RecordToolchain());
  QvhostResult imported = first.Run({"import", "blinky.ewp"});
  ASSERT_EQ(0, imported.exitCode) << imported.out << imported.err;
  std::string project = first.Read("blinky.qvproj");
  EXPECT_NE(std::string::npos, project.find("Config=\"$PROJ_DIR$config\\blinky.icf\"")) << project;
  EXPECT_EQ(std::string::npos, project.find(first.ProjectFolder())) << project;
  ASSERT_TRUE(DeleteFileA(first.Path("config\\blinky.icf").c_str()));

  Workspace moved;
  moved.CopySample("blinky");
  ASSERT_TRUE(moved.RecordToolchain());
  moved.Write("blinky.qvproj", project);
  QvhostResult build;
  std::string log = RunLogged(moved, {"build"}, &build);
  EXPECT_RUN(0, build);
  std::vector<std::string> link = LinesWith(log, {"ilinkarm", "--config"});
  ASSERT_EQ(1u, link.size()) << log;
  EXPECT_NE(std::string::npos, link[0].find(moved.Path("config\\blinky.icf"))) << link[0];
}

// A dry run prints what the import creates and leaves the folder as it was: no project file, no
// configuration folders. What it counts is what the import then writes.
TEST(QvhostImportDryRun, PrintsWhatTheImportWouldCreateAndWritesNothing) {
  Workspace ws;
  ws.CopySample("blinky");
  QvhostResult dry = ws.Run({"import", "--dry-run", "blinky.ewp"});
  EXPECT_RUN(0, dry);
  EXPECT_EQ(1, CountLines(dry.out,
                          "configuration Debug: core the device's, device STM32F103xB, output executable, "
                          "linker configuration file $PROJ_DIR$config\\blinky.icf"))
      << dry.out;
  EXPECT_EQ(1, CountLines(dry.out, "configuration Release: core the device's, device STM32F103xB, output executable, "))
      << dry.out;
  EXPECT_EQ(1, CountLines(dry.out, "dry run: no project was written")) << dry.out;
  EXPECT_FALSE(ws.Exists("blinky.qvproj"));
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(ws.Path("Debug").c_str()));
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(ws.Path("Release").c_str()));

  EXPECT_RUN(0, ws.Run({"import", "blinky.ewp"}));
  std::string project = ws.Read("blinky.qvproj");
  size_t groups = LinesWith(project, {"<Filter "}).size(), files = LinesWith(project, {"<File "}).size();
  EXPECT_EQ(1, CountLines(dry.out, std::to_string(groups) + " groups, " + std::to_string(files) + " files")) << dry.out;
}

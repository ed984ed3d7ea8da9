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

namespace {
// The sample's text with the first occurrence of from replaced by to (the test fails without it).
std::string Changed(const std::string& text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(std::string::npos, at) << from;
  return at == std::string::npos ? text : text.substr(0, at) + to + text.substr(at + from.size());
}
}  // namespace

// qvhost import shows what the plug-in says: a value imported as the nearest one, and why a project
// is refused.
TEST(QvhostImportReports, ApproximationsAndReasonsForRefusalArePrinted) {
  Workspace ws;
  ws.CopySample("blinky");
  const std::string sample = ws.Read("blinky.ewp");
  // Debug as EWARM 8.50 saves it, with the double-precision VFPv5 of a Cortex-M7.
  std::string newer = Changed(sample, "<name>OGLastSavedByProductVersion</name>\r\n          <state>5.11.0.50622",
                              "<name>OGLastSavedByProductVersion</name><state>8.50.1.24770");
  newer = Changed(newer, "<name>FPU</name>\r\n          <version>2</version>\r\n          <state>0</state>",
                  "<name>FPU2</name><version>0</version><state>7</state>");
  ws.Write("blinky.ewp", newer);
  QvhostResult imported = ws.Run({"import", "blinky.ewp"});
  EXPECT_RUN(0, imported);
  EXPECT_EQ(1, CountLines(imported.out + imported.err,
                          "configuration Debug, option FPU2 state 7 (VFPv5 double precision): the 5.11 tools cannot "
                          "express it; imported as VFPv2"))
      << imported.out << imported.err;

  ws.Write("blinky.ewp", Changed(sample, "<name>ILINK</name>", "<name>XLINK</name>"));
  QvhostResult refused = ws.Run({"import", "--force", "blinky.ewp"});
  EXPECT_RUN(1, refused);
  EXPECT_EQ(1, CountLines(refused.out + refused.err,
                          "configuration \"Debug\", block ILINK: the project links with XLINK, as projects of EWARM "
                          "4.x do; the import takes ILINK projects only"))
      << refused.out << refused.err;
}

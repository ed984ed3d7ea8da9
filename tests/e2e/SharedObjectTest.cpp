// Two sources with the same file name in different groups compile to one object file: qvhost warns
// when a command makes such a pair, and a build that includes both fails before it compiles.
#include "BlinkyFixture.h"

namespace {

const char* const kClashWarning = "warning: app\\util.c and drivers\\util.c both compile to the object util.o";

class QvhostTwoGroups : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ws.RecordToolchain());
    ws.WriteEmptyProject();
    ws.Write("app\\util.c", "int app_util;\n");
    ws.Write("drivers\\util.c", "int drivers_util;\n");
    ws.Write("main.c", "int main_c;\n");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"config", "add", "Debug"}, {"group", "add", "app"}, {"group", "add", "drivers"},
          {"file", "add", "main.c"}, {"file", "add", "app/util.c", "--group", "app"}}) {
      QvhostResult r = Qv(args);
      ASSERT_EQ(0, r.exitCode) << r.out << r.err;
      EXPECT_EQ(std::string::npos, r.err.find("warning")) << r.err;
    }
  }
  QvhostResult Qv(const std::vector<std::string>& args) { return ws.Run(args); }
  Workspace ws;
};

}  // namespace

TEST_F(QvhostTwoGroups, ASecondSourceOfTheSameNameIsWarnedOfAndFailsTheBuildUntilExcluded) {
  QvhostResult add = Qv({"file", "add", "drivers/util.c", "--group", "drivers"});
  EXPECT_RUN(0, add);
  EXPECT_NE(std::string::npos, add.err.find(kClashWarning)) << add.err;

  for (const char* command : {"build", "rebuild"}) {
    SCOPED_TRACE(command);
    QvhostResult build = Qv({command});
    EXPECT_RUN(1, build);
    EXPECT_EQ(1, CountLines(build.out, "drivers\\util.c: ERROR[Object]: its object " + ws.Path("Debug\\util.o") +
                                           " is also the object of app\\util.c"))
        << build.out;
    EXPECT_EQ(0, CountLines(build.out, "Compiling ")) << build.out;
    EXPECT_EQ(1, CountLines(build.out, "Failed: 1 Error(s),0 Warning(s).")) << build.out;
    EXPECT_FALSE(ws.Exists("Debug\\util.o"));
  }

  EXPECT_RUN(0, Qv({"exclude", "--group", "drivers"}));
  QvhostResult build = Qv({"build"});
  EXPECT_RUN(0, build);
  EXPECT_EQ(2, CountLines(build.out, "Compiling ")) << build.out;
}

// The import of an .ewp that lists two such sources says so too.
TEST(QvhostImportSharedObject, TheImportWarnsOfTwoSourcesWithOneObject) {
  Workspace ws;
  ws.CopySample("blinky");
  ASSERT_TRUE(ws.RecordToolchain());
  std::string ewp = ws.Read("blinky.ewp");
  size_t end = ewp.rfind("</project>");
  ASSERT_NE(std::string::npos, end);
  ewp.insert(end, "  <group>\n    <name>Extra</name>\n    <file>\n      <name>$PROJ_DIR$\\extra\\main.c</name>\n"
                  "    </file>\n  </group>\n");
  ws.Write("blinky.ewp", ewp);
  ws.Write("extra\\main.c", "int extra;\n");
  QvhostResult import = ws.Run({"import", "blinky.ewp"});
  EXPECT_RUN(0, import);
  EXPECT_NE(std::string::npos, import.err.find("warning: src\\main.c and extra\\main.c both compile to the object main.o"))
      << import.err;
  EXPECT_EQ(1, CountLines(import.err, "warning:")) << import.err;
}

// A project whose sources are named by double-byte characters of code page 936 whose second byte is
// "\" (錦, 乗), "|" (東, 億) or an ASCII letter (丄 "A", 乤 "a"), beside a plain name.
#include "BlinkyFixture.h"

namespace {

const char* const kNames[] = {"錦", "乗", "東", "億", "丄", "乤", "plain"};

class QvhostDoubleByteNames : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ws.RecordToolchain());
    ws.WriteEmptyProject();
    ASSERT_EQ(0, Qv({"config", "add", "Debug"}).exitCode);
    for (const char* name : kNames) {
      std::string n = name;
      ws.Write("src\\" + n + ".h", "int " + std::string(n == "plain" ? "plain" : "dbcs") + "_header;\n");
      ws.Write("src\\" + n + ".c", "#include \"" + n + ".h\"\nint v;\n");
      ASSERT_EQ(0, Qv({"file", "add", "src/" + n + ".c"}).exitCode) << n;
    }
    // A folder whose name ends in the byte 0x5C.
    ws.Write("乗\\deep.c", "int deep;\n");
    ASSERT_EQ(0, Qv({"file", "add", "乗/deep.c"}).exitCode);
  }
  QvhostResult Qv(const std::vector<std::string>& args) { return ws.Run(args); }

  Workspace ws;
};

}  // namespace

TEST_F(QvhostDoubleByteNames, EverySourceBuildsAnObjectOfItsOwn) {
  std::string project = ws.Read("p.qvproj");
  for (const char* name : kNames)
    EXPECT_NE(std::string::npos, project.find("Output=\"" + ToUtf8(name) + ".o\"")) << name;
  EXPECT_EQ(std::string::npos, project.find("Output=\".o\""));

  QvhostResult build = Qv({"build"});
  EXPECT_RUN(0, build);
  EXPECT_EQ(8, CountLines(build.out, "Compiling "));
  EXPECT_EQ(1, CountLines(build.out, "Done: 0 Error(s)"));
  for (const char* name : kNames) {
    std::string n = name;
    EXPECT_EQ(1, CountLines(build.out, "Compiling " + n + ".c")) << n;
    // Each object holds the compile of its own source.
    std::string object = ws.Read("Debug\\" + n + ".o");
    EXPECT_NE(std::string::npos, object.find("src\\" + n + ".c\n")) << n;
  }
  EXPECT_NE(std::string::npos, ws.Read("Debug\\deep.o").find("乗\\deep.c\n"));

  // The header records of 丄.c and 乤.c stay apart: a change to one header compiles its source only.
  ws.Touch("src\\丄.h");
  QvhostResult one = Qv({"build"});
  EXPECT_RUN(0, one);
  EXPECT_EQ(1, CountLines(one.out, "Compiling "));
  EXPECT_EQ(1, CountLines(one.out, "Compiling 丄.c"));

  EXPECT_RUN(0, Qv({"clean"}));
  for (const char* name : kNames) EXPECT_FALSE(ws.Exists("Debug\\" + std::string(name) + ".o")) << name;
}

TEST_F(QvhostDoubleByteNames, NamesDifferingInASecondByteLetterAreDifferentFiles) {
  // Adding again is refused, by the name as given and with ASCII letters of another case.
  EXPECT_RUN(2, Qv({"file", "add", "src/乤.c"}));
  EXPECT_RUN(2, Qv({"file", "add", "SRC/乤.C"}));
  // A file named alone is found among names that differ from it only in a second byte.
  for (const char* name : {"丄", "乤", "錦", "乗"}) {
    QvhostResult r = Qv({"compile", std::string(name) + ".c"});
    EXPECT_RUN(0, r);
    EXPECT_EQ(1, CountLines(r.out, "Compiling " + std::string(name) + ".c")) << name;
  }
  // Removing 乤.c removes that file, not 丄.c, which comes first.
  EXPECT_RUN(0, Qv({"file", "remove", "src/乤.c"}));
  std::string project = ws.Read("p.qvproj");
  EXPECT_EQ(std::string::npos, project.find(ToUtf8("src\\乤.c")));
  EXPECT_NE(std::string::npos, project.find(ToUtf8("src\\丄.c")));
}

TEST(QvhostDoubleByteProjectName, ImportAndBuildNameTheProjectAfterTheWholeTitle) {
  Workspace ws;
  ws.CopySample("blinky");
  ASSERT_TRUE(ws.RecordToolchain());
  ws.Write("錦.ewp", ws.Read("blinky.ewp"));
  EXPECT_RUN(0, ws.Run({"import", "錦.ewp"}));
  EXPECT_TRUE(ws.Exists("錦.qvproj"));
  EXPECT_FALSE(ws.Exists(".qvproj"));
  EXPECT_RUN(0, ws.Run({"build", "-p", "錦.qvproj"}));
  EXPECT_TRUE(ws.Exists("Debug\\錦.out"));
}

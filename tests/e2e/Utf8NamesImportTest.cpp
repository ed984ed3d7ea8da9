// Importing a .ewp saved as UTF-8 whose group and file names are Chinese: every name that code page
// 936 holds arrives whole and builds; a name with a character it cannot hold becomes "?", and both
// the plug-in's output and qvhost's warning say so.
#include <algorithm>

#include "BlinkyFixture.h"

namespace {

// The blinky sample as a newer workbench saves it (UTF-8 declared), with groups appended before the
// end of <project>; groups is UTF-8.
std::string Utf8Project(const Workspace& ws, const std::string& groups) {
  std::string text = ws.Read("blinky.ewp");
  const std::string latin1 = "iso-8859-1";
  text.replace(text.find(latin1), latin1.size(), "UTF-8");
  text.insert(text.rfind("</project>"), groups);
  return text;
}

std::string Group(const std::string& name, const std::string& inside) {
  return "  <group>\n    <name>" + name + "</name>\n" + inside + "  </group>\n";
}

std::string File(const std::string& path) { return "    <file>\n      <name>$PROJ_DIR$\\" + path + "</name>\n    </file>\n"; }

class QvhostUtf8Names : public ::testing::Test {
 protected:
  void SetUp() override {
    ws.CopySample("blinky");
    ASSERT_TRUE(ws.RecordToolchain());
  }
  QvhostResult Qv(const std::vector<std::string>& args) { return ws.Run(args); }

  Workspace ws;
};

}  // namespace

TEST_F(QvhostUtf8Names, ChineseGroupAndFileNamesArriveWholeAndBuild) {
  // Names in the ANSI code page (this file's literals are compiled to it), written as UTF-8.
  const std::string driver = "驱动", uart = "串口", main = "主程序", port = "串口驱动";
  ws.Write("src\\" + main + ".c", "int chinese_main;\n");
  ws.Write("src\\" + port + ".c", "int chinese_port;\n");
  ws.Write("汉字.ewp", Utf8Project(ws, ToUtf8(Group(driver, File("src\\" + main + ".c") +
                                                     Group(uart, File("src\\" + port + ".c"))))));

  QvhostResult r = Qv({"import", "汉字.ewp"});
  EXPECT_RUN(0, r);
  EXPECT_EQ(std::string::npos, r.err.find("warning")) << r.err;
  EXPECT_EQ(std::string::npos, r.out.find("?")) << r.out;

  const std::string project = ws.Read("汉字.qvproj");  // UTF-8
  for (const std::string tag : {"<Filter Name=\"", "<File Name=\""}) {  // no name holds "?"
    for (size_t at = project.find(tag); at != std::string::npos; at = project.find(tag, at + 1)) {
      const std::string name = project.substr(at + tag.size(), project.find('"', at + tag.size()) - at - tag.size());
      EXPECT_EQ(std::string::npos, name.find('?')) << name;
    }
  }
  const size_t group = project.find("<Filter Name=\"" + ToUtf8(driver) + "\"");
  ASSERT_NE(std::string::npos, group) << project;
  const size_t inner = project.find("<Filter Name=\"" + ToUtf8(uart) + "\"", group);
  ASSERT_NE(std::string::npos, inner);
  EXPECT_LT(group, project.find("RelativePath=\"" + ToUtf8("src\\" + main + ".c") + "\"", group));
  EXPECT_LT(inner, project.find("RelativePath=\"" + ToUtf8("src\\" + port + ".c") + "\"", inner));
  EXPECT_NE(std::string::npos, project.find("Output=\"" + ToUtf8(main) + ".o\""));
  EXPECT_NE(std::string::npos, project.find("Output=\"" + ToUtf8(port) + ".o\""));

  QvhostResult build = Qv({"build", "-p", "汉字.qvproj"});
  EXPECT_RUN(0, build);
  EXPECT_EQ(1, CountLines(build.out, "Compiling " + main + ".c"));
  EXPECT_EQ(1, CountLines(build.out, "Compiling " + port + ".c"));
  EXPECT_EQ(1, CountLines(build.out, "Done: 0 Error(s)"));
  EXPECT_NE(std::string::npos, ws.Read("Debug\\" + main + ".o").find("src\\" + main + ".c\n"));
  EXPECT_NE(std::string::npos, ws.Read("Debug\\" + port + ".o").find("src\\" + port + ".c\n"));
}

TEST_F(QvhostUtf8Names, NamesCodePage936CannotHoldAreReportedWithTheirPlace) {
  // Hangul (U+D55C, U+AD6D) is not in code page 936; the Chinese name beside it is.
  const std::string korean = u8"\uD55C\uAD6D", chinese = "驱动";
  std::string groups = Group(korean, File(u8"src\\\uD55C.c") + File(ToUtf8("src\\" + chinese + ".c"))) +
                       Group(ToUtf8(chinese), "");
  ws.Write("k.ewp", Utf8Project(ws, groups));
  const std::string ewp = ws.Read("k.ewp");
  const auto lineOf = [&](const std::string& what) {
    size_t at = ewp.find(what);
    return at == std::string::npos ? -1 : int(std::count(ewp.begin(), ewp.begin() + long(at), '\n')) + 1;
  };

  QvhostResult r = Qv({"import", "k.ewp"});
  EXPECT_RUN(0, r);
  // One output line per name, with its line and column and the character that was lost.
  const std::string group = "line " + std::to_string(lineOf(korean)) + ", column 11, <name> of <group>: \"??\"";
  const std::string file = "line " + std::to_string(lineOf(u8"src\\\uD55C.c")) + ", column 13, <name> of <file>: ";
  EXPECT_EQ(1, CountLines(r.out, group)) << r.out;
  EXPECT_EQ(1, CountLines(r.out, file + "\"$PROJ_DIR$\\src\\?.c\"")) << r.out;
  EXPECT_EQ(1, CountLines(r.out, "U+D55C U+AD6D cannot be held in code page 936")) << r.out;
  EXPECT_EQ(1, CountLines(r.out, "U+D55C cannot be held in code page 936")) << r.out;
  EXPECT_EQ(2, CountLines(r.out, "k.ewp: line ")) << r.out;
  // qvhost warns, naming what the project now holds.
  EXPECT_EQ(1, CountLines(r.err, "warning: 2 names in the project hold \"?\"")) << r.err;
  EXPECT_EQ(1, CountLines(r.err, "\"??\", \"src\\?.c\"")) << r.err;

  const std::string project = ws.Read("k.qvproj");
  EXPECT_NE(std::string::npos, project.find("<Filter Name=\"??\"")) << project;
  EXPECT_NE(std::string::npos, project.find("RelativePath=\"src\\?.c\""));
  EXPECT_NE(std::string::npos, project.find("RelativePath=\"" + ToUtf8("src\\" + chinese + ".c") + "\""));
  EXPECT_NE(std::string::npos, project.find("<Filter Name=\"" + ToUtf8(chinese) + "\""));
}

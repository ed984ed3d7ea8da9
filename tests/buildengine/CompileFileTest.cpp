#include <windows.h>

#include "BuildFixture.h"
#include "support/MessageBoxResponder.h"
#include "ui/MessageBox.h"

namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

using CompileFileTest = BuildFixture;

TEST_F(CompileFileTest, CompilesOneSourceAndRecordsItsHeaders) {
  dir.Write("inc\\board.h", "#define BOARD 1\n");
  CXmlElement* crc = AddSource("src\\util\\crc.c",
                               "#include \"board.h\"\n// sim: warning Pe177 variable \"x\" was declared but never referenced\n"
                               "// sim: remark Pe550 set but not used\n// sim: warning Pe111 statement is unreachable\n");
  Set(Section("IAR_CParam"), "Dir", "$PROJ_DIR$inc");
  ASSERT_EQ(1, host.plugin->CompileFile(crc));
  EXPECT_EQ((std::vector<std::string>{"iccarm"}), RunTools());
  std::vector<ToolRun> runs = Runs();
  ASSERT_EQ(1u, runs.size());
  // The source argument: the project folder, a backslash and the relative path.
  EXPECT_TRUE(Contains(runs[0].commandLine, "\"--IDE2\" \"" + dir.path() + "\\src\\util\\crc.c\" \"-o\" \"" +
                                                dir.path() + "\\Debug\\crc.o\""))
      << runs[0].commandLine;
  EXPECT_EQ(0u, host.output.find("Compiling crc.c \r\n"));
  EXPECT_TRUE(Contains(host.output, Path("src\\util\\crc.c") + "(2): Warning[Pe177]: variable \"x\""));
  EXPECT_TRUE(Contains(host.output, "Note:set but not used"));
  EXPECT_EQ("Result: 0 Error(s),2 Warning(s).\r\n", host.calls.back().text);
  EXPECT_EQ(1, host.calls.back().flag);

  char item[MAX_PATH];
  ASSERT_EQ(1, host.plugin->EnumFileDependencies(Path("src\\util\\crc.c").c_str(), item, sizeof item, 1));
  EXPECT_STREQ("inc\\board.h", item);
  EXPECT_EQ(0, host.plugin->EnumFileDependencies(nullptr, item, sizeof item, 0));
  EXPECT_STREQ("", item);
}

TEST_F(CompileFileTest, AssemblerErrorsCountWithTheSourcePosition) {
  CXmlElement* start = AddSource("start.s", "  NOP\n// sim: error As14 bad operand\n");
  ASSERT_EQ(1, host.plugin->CompileFile(start));
  EXPECT_EQ((std::vector<std::string>{"iasmarm"}), RunTools());
  EXPECT_TRUE(Contains(host.output, "Assembling start.s \r\n" + Path("start.s") + "(2): bad operand"))
      << host.output;
  EXPECT_EQ("Result: 1 Error(s),0 Warning(s).\r\n", host.calls.back().text);
}

TEST_F(CompileFileTest, RefusesWhatIsNotASource) {
  dir.Write("lib\\x.o", "object");
  CXmlElement* object = host.AddFile(host.Files(), "lib\\x.o");
  MessageBoxResponder responder(kMsgMiddleButtonId);
  EXPECT_EQ(0, host.plugin->CompileFile(object));
  const MessageBoxSeen& seen = responder.First();
  EXPECT_TRUE(seen.found);
  EXPECT_EQ("不能编译该文件，请确保该文件为源代码文件", seen.text);
  EXPECT_TRUE(host.CallsNamed("HostWriteOutput").empty());
  EXPECT_TRUE(host.CallsNamed("HostRunTool").empty());
  EXPECT_EQ(0, host.plugin->CompileFile(nullptr));
}

}  // namespace

#include <windows.h>

#include "project/Language.h"
#include "BuildFixture.h"
#include "support/Text.h"
#ifdef OSTREVIN_HAVE_RUNNER
#include "runner/ProcessRunner.h"
#endif
#include "support/MessageBoxResponder.h"
#include "ui/MessageBox.h"

namespace {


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

TEST_F(CompileFileTest, SourcePathTooLongIsOneError) {
  const std::string deep = std::string(150, 'd') + "\\" + std::string(120, 'e') + "\\deep.c";
  CXmlElement* file = AddSource(deep, "int deep;\n");
  ASSERT_EQ(1, host.plugin->CompileFile(file));
  EXPECT_TRUE(RunTools().empty());
  EXPECT_TRUE(Contains(host.output, deep + ": ERROR[Path]:")) << host.output;
  EXPECT_EQ("Result: 1 Error(s),0 Warning(s).\r\n", host.calls.back().text);
}

TEST_F(CompileFileTest, WithoutAnOutputSectionTheObjectGoesToTheProjectFolder) {
  CXmlElement* output = Section("IAR_Output");
  configuration->RemoveChild(output);
  delete output;
  CXmlElement* a = AddSource("a.c", "int a;\n");
  ASSERT_EQ(1, host.plugin->CompileFile(a));
  std::vector<ToolRun> runs = Runs();
  ASSERT_EQ(1u, runs.size());
  // An empty "OutList": project folder + "\" + "" as the object folder, then "\" and the object.
  EXPECT_TRUE(Contains(runs[0].commandLine, "\"-o\" \"" + dir.path() + "\\\\a.o\"")) << runs[0].commandLine;
}

TEST_F(CompileFileTest, AssemblerErrorsCountWithTheSourcePosition) {
  CXmlElement* start = AddSource("start.s", "  NOP\n// sim: error As14 bad operand\n");
  ASSERT_EQ(1, host.plugin->CompileFile(start));
  EXPECT_EQ((std::vector<std::string>{"iasmarm"}), RunTools());
  EXPECT_TRUE(Contains(host.output, "Assembling start.s \r\n" + Path("start.s") + "(2): bad operand"))
      << host.output;
  EXPECT_EQ("Result: 1 Error(s),0 Warning(s).\r\n", host.calls.back().text);
}

#ifdef OSTREVIN_HAVE_RUNNER
TEST_F(CompileFileTest, StopDuringTheCompileKeepsTheRecordedHeaders) {
  dir.Write("a.h", "\n");
  dir.Write("b.h", "\n");
  CXmlElement* main = AddSource("main.c", "#include \"a.h\"\n");
  ASSERT_EQ(1, host.plugin->CompileFile(main));
  dir.Write("main.c", "#include \"b.h\"\n// sim: warning W1 first\n// sim: warning W2 second\n");
  PluginInterface* plugin = host.plugin;
  host.runTool = [plugin](const char* cmd, const char* folder, char* buffer, int size, int* exitCode) {
    plugin->StopBuild();
    return RunProcess(cmd, folder, buffer, size, exitCode);
  };
  host.ClearCalls();
  ASSERT_EQ(1, host.plugin->CompileFile(main));
  // The first warning is counted but not written; the parse ends there.
  EXPECT_EQ("Compiling main.c \r\nResult: 0 Error(s),1 Warning(s).\r\nStop by user .", host.output);
  char item[MAX_PATH];
  ASSERT_EQ(1, host.plugin->EnumFileDependencies(Path("main.c").c_str(), item, sizeof item, 1));
  EXPECT_STREQ("a.h", item);
  EXPECT_EQ(0, host.plugin->EnumFileDependencies(nullptr, item, sizeof item, 0));
}
#endif

// Compiling a source that is up to date, with its headers recorded, asks the host for nothing but
// the start, the output lines and the tool run: the tree is left as it is.
TEST_F(CompileFileTest, CompileOfAnUpToDateSourceOnlyStartsWritesAndRunsTheTool) {
  dir.Write("a.h", "\n");
  CXmlElement* main = AddSource("main.c", "#include \"a.h\"\n");
  for (int run = 0; run < 2; ++run) {
    host.ClearCalls();
    const std::string tree = SubtreeText(host.root);
    ASSERT_EQ(1, host.plugin->CompileFile(main));
    std::vector<std::string> names;
    for (const HostCall& c : host.calls) names.push_back(c.name);
    EXPECT_EQ((std::vector<std::string>{"HostBuildStarting", "HostWriteOutput", "HostRunTool", "HostWriteOutput"}),
              names);
    EXPECT_EQ("Result: 0 Error(s),0 Warning(s).\r\n", host.calls.back().text);
    EXPECT_EQ(tree, SubtreeText(host.root));
  }
}

TEST_F(CompileFileTest, OutputLongerThanTheBufferIsCutThere) {
  std::string text;
  for (int i = 0; i < 1500; ++i) text += "// sim: warning W" + std::to_string(i) + " a warning that takes some room in the output\n";
  CXmlElement* big = AddSource("big.c", text);
  ASSERT_EQ(1, host.plugin->CompileFile(big));
  int lines = 0;
  for (const HostCall& c : host.CallsNamed("HostWriteOutput"))
    if (c.text.find("Warning[") != std::string::npos) ++lines;
  EXPECT_GT(lines, 0);
  EXPECT_LT(lines, 1500);
  // What was counted is exactly what was written.
  EXPECT_EQ("Result: 0 Error(s)," + std::to_string(lines) + " Warning(s).\r\n", host.calls.back().text);
}

TEST_F(CompileFileTest, RefusesWhatIsNotASource) {
  dir.Write("lib\\x.o", "object");
  CXmlElement* object = host.AddFile(host.Files(), "lib\\x.o");
  MessageBoxResponder responder(kMsgMiddleButtonId);
  EXPECT_EQ(0, host.plugin->CompileFile(object));
  const MessageBoxSeen& seen = responder.First();
  EXPECT_TRUE(seen.found);
  EXPECT_EQ(Localized("不能编译该文件，请确保该文件为源代码文件", "This file cannot be compiled; make sure that it is a source file"), seen.text);
  EXPECT_TRUE(host.CallsNamed("HostWriteOutput").empty());
  EXPECT_TRUE(host.CallsNamed("HostRunTool").empty());
  EXPECT_EQ(0, host.plugin->CompileFile(nullptr));
}

}  // namespace

// The simulated compiler run as a process on real files.
#include <gtest/gtest.h>

#include "SimTools.h"

namespace {

// " "--IDE2" "<source>" "-o" "<object>"": the start of every compiler command line of the plug-in.
std::string Start(const std::string& source, const std::string& object) {
  return " \"--IDE2\"" + Q(source) + Q("-o") + Q(object);
}

}  // namespace

TEST(SimCompiler, PrintsBannerRecordsAndWritesTheObject) {
  TempDir dir;
  dir.Write("main.c", "int main(void) { return 0; }\n");
  ToolRun run = RunTool("iccarm", Start(dir / "main.c", dir / "Debug\\main.o"), dir.path());
  ASSERT_EQ(1, run.ran);
  EXPECT_EQ(0, run.exitCode);
  size_t first = run.output.find("$$TOOL_BEGIN");
  ASSERT_NE(std::string::npos, first);
  EXPECT_GT(first, 330u);
  EXPECT_NE(std::string::npos, run.output.find("$$TYPE \"2\" $$TXT_BEGIN \"Errors: none\\nWarnings: none\\n\""));
  EXPECT_NE(std::string::npos, run.output.find(" $$TOOL_EXIT"));
  std::string object = ReadFileText(dir / "Debug\\main.o");
  EXPECT_EQ(std::vector<std::string>{dir / "main.c"}, ObjectLines(object, "source"));
}

TEST(SimCompiler, WithoutIde2PrintsNoRecords) {
  TempDir dir;
  dir.Write("main.c", "int x; // sim: warning Pe177 unused\n");
  ToolRun run = RunTool("iccarm", Q(dir / "main.c") + Q("-o") + Q(dir / "main.o"), dir.path());
  EXPECT_EQ(0, run.exitCode);
  EXPECT_EQ(std::string::npos, run.output.find("$$"));
  EXPECT_NE(std::string::npos, run.output.find("Warning[Pe177]: unused"));
}

// main.c reaches local.h (source folder, although inc1 has one too), common.h (inc1 before inc2),
// deep.h (inc2 only), which includes local.h again and nested.h from its own folder.
TEST(SimCompiler, ScansIncludesInSearchOrderEachFileOnce) {
  TempDir dir;
  dir.Write("src\\main.c", "#include \"local.h\"\n  #  include \"common.h\"\n#include <deep.h>\nint main;\n");
  dir.Write("src\\local.h", "#include \"common.h\"\n");
  dir.Write("inc1\\local.h", "// wrong one\n");
  dir.Write("inc1\\common.h", "\n");
  dir.Write("inc2\\common.h", "// wrong one\n");
  dir.Write("inc2\\deep.h", "#include \"local.h\"\n#include \"nested.h\"\n");
  dir.Write("inc2\\nested.h", "\n");
  // inc1 in the plug-in's one-argument form, inc2 as "-I" and the folder with its trailing backslash.
  std::string args = Start(dir / "src\\main.c", dir / "main.o") + QDir("-I" + dir / "inc1") + Q("-I") + QDir(dir / "inc2");
  ToolRun run = RunTool("iccarm", args, dir.path());
  ASSERT_EQ(0, run.exitCode) << run.output;
  std::vector<std::string> expected = {dir / "src\\local.h", dir / "inc1\\common.h", dir / "inc2\\deep.h",
                                       dir / "inc2\\nested.h"};
  EXPECT_EQ(expected, FileRecords(run.output));
  EXPECT_EQ(expected, ObjectLines(ReadFileText(dir / "main.o"), "include"));
}

TEST(SimCompiler, FindsTheToolkitHeadersAsThePluginPassesThem) {
  TempDir dir;
  dir.Write("main.c", "#include <stdio.h>\n#include <stdint.h>\nint main(void) { return 0; }\n");
  std::string args = Start(dir / "main.c", dir / "Debug\\main.o") + Q("-lC") + QDir(dir / "Debug") +
                     Q("--dlib_config") + Q(ToolkitInc() + "\\DLib_Config_Normal.h") + Q("--no_cse") + Q("--debug") +
                     Q("--endian") + Q("little") + Q("--cpu") + Q("ARM7TDMI") + Q("--ec++") + Q("-e") + Q("--fpu") +
                     Q("None") + Q("-I") + QDir(ToolkitInc()) + Q("--interwork") + Q("--cpu_mode") + Q("thumb") +
                     Q("-On") + Q("-DBOARD=2") + Q("--diag_suppress") + Q("Pe001");
  ToolRun run = RunTool("iccarm", args, dir.path());
  ASSERT_EQ(0, run.exitCode) << run.output;
  std::vector<std::string> expected = {ToolkitInc() + "\\stdio.h", ToolkitInc() + "\\stddef.h",
                                       ToolkitInc() + "\\stdint.h"};
  EXPECT_EQ(expected, FileRecords(run.output));
  std::string object = ReadFileText(dir / "Debug\\main.o");
  std::vector<std::string> options = ObjectLines(object, "option");
  ASSERT_EQ(27u, options.size());
  EXPECT_EQ("-lC", options[4]);
  EXPECT_EQ(dir / "Debug\\", options[5]);
  EXPECT_NE(std::string::npos, ReadFileText(dir / "Debug\\main.lst").find("     1  #include <stdio.h>"));
}

TEST(SimCompiler, ListingOptionsNameTheirFiles) {
  struct Case {
    const char* option;
    const char* name;
  } cases[] = {{"-lC", "main.lst"}, {"-lcN", "main.lst"}, {"-lA", "main.s"}, {"-lB", "main.s"}};
  for (const Case& c : cases) {
    TempDir dir;
    dir.Write("main.c", "int main;\n");
    ToolRun run = RunTool("iccarm", Start(dir / "main.c", dir / "out\\main.o") + Q(c.option) + QDir(dir / "out"),
                          dir.path());
    EXPECT_EQ(0, run.exitCode) << c.option;
    EXPECT_FALSE(ReadFileText(dir / "out\\" + c.name).empty()) << c.option;
  }
}

// Each directive kind: the record's type, exit code, and whether an object is left.
TEST(SimCompiler, DirectivesGiveMessagesAtTheirLines) {
  struct Case {
    const char* kind;
    const char* type;
    int exitCode;
  } cases[] = {{"remark", "3", 0}, {"warning", "10", 0}, {"error", "11", 2}, {"fatal", "12", 2}};
  for (const Case& c : cases) {
    TempDir dir;
    dir.Write("main.c", std::string("int a;\n\nint x;   // sim: ") + c.kind + " Pe177 variable \"x\" at C:\\p\n");
    dir.Write("main.o", "stale");
    ToolRun run = RunTool("iccarm", Start(dir / "main.c", dir / "main.o"), dir.path());
    EXPECT_EQ(c.exitCode, run.exitCode) << c.kind;
    std::string record = "$$TOOL_BEGIN $$VERSION \"2\" $$MSG_BEGIN $$FILEPATH \"" + dir / "main.c" +
                         "\" $$MSG_POS \"3\" \"10\" $$TYPE \"" + c.type +
                         "\" $$TAG \"Pe177\" $$TXT_BEGIN \"variable \\\"x\\\" at C:\\\\p\" $$TOOL_END";
    EXPECT_NE(std::string::npos, run.output.find(record)) << c.kind << "\n" << run.output;
    std::string object = ReadFileText(dir / "main.o");
    if (c.exitCode) EXPECT_TRUE(object.empty()) << c.kind;  // the stale object is gone
    else EXPECT_NE(std::string::npos, object.find("source ")) << c.kind;
  }
}

TEST(SimCompiler, FatalEndsTheRunAndCountsOnce) {
  TempDir dir;
  dir.Write("main.c", "// sim: warning W1 first\n// sim: error E1 second\n// sim: fatal F1 third\n// sim: error E2 never\n");
  ToolRun run = RunTool("iccarm", Start(dir / "main.c", dir / "main.o"), dir.path());
  EXPECT_EQ(2, run.exitCode);
  EXPECT_NE(std::string::npos, run.output.find("\"F1\""));
  EXPECT_EQ(std::string::npos, run.output.find("\"E2\""));
  EXPECT_NE(std::string::npos, run.output.find("\"Errors: 2\\nWarnings: 1\\n\""));
}

TEST(SimCompiler, DiagnosticOptionsChangeSeverities) {
  TempDir dir;
  dir.Write("main.c", "// sim: warning W1 one\n// sim: warning W2 two\n// sim: remark R1 three\n");
  ToolRun run = RunTool("iccarm", Start(dir / "main.c", dir / "main.o") + Q("--diag_suppress") + Q("W1") +
                                      Q("--diag_error") + Q("R1"), dir.path());
  EXPECT_EQ(2, run.exitCode);
  EXPECT_EQ(std::string::npos, run.output.find("\"W1\""));
  EXPECT_NE(std::string::npos, run.output.find("$$TYPE \"10\" $$TAG \"W2\""));
  EXPECT_NE(std::string::npos, run.output.find("$$TYPE \"11\" $$TAG \"R1\""));
}

TEST(SimCompiler, MissingSourceIsAFatalRecord) {
  TempDir dir;
  ToolRun run = RunTool("iccarm", Start(dir / "gone.c", dir / "gone.o"), dir.path());
  EXPECT_EQ(2, run.exitCode);
  EXPECT_NE(std::string::npos, run.output.find("$$TYPE \"12\" $$TAG \"Pe1696\""));
  EXPECT_TRUE(ReadFileText(dir / "gone.o").empty());
}

TEST(SimCompiler, MissingIncludeIsAFatalRecordAtItsLine) {
  TempDir dir;
  dir.Write("main.c", "int a;\n#include \"nothere.h\"\n");
  ToolRun run = RunTool("iccarm", Start(dir / "main.c", dir / "main.o"), dir.path());
  EXPECT_EQ(2, run.exitCode);
  EXPECT_NE(std::string::npos, run.output.find("$$MSG_POS \"2\" \"1\" $$TYPE \"12\" $$TAG \"Pe1696\" $$TXT_BEGIN "
                                               "\"cannot open source file \\\"nothere.h\\\"\""));
}

// The arguments as the tool receives them, by the Windows rules; the object lists every option.
TEST(SimCompiler, SplitsItsCommandLineByTheWindowsRules) {
  struct Case {
    const char* written;
    const char* received;
  } cases[] = {
      {" \"-IC:\\dir\"\\", "-IC:\\dir\\"},        // the plug-in's directory form
      {" \"a b\"", "a b"},                          // blanks inside quotes
      {" a\\b", "a\\b"},                            // a backslash not before a quote is literal
      {" \"x\\\\\"", "x\\"},                        // two backslashes before a quote: one, and the quote closes
      {" a\\\\\\\"b", "a\\\"b"},                    // three backslashes and a quote: one and a literal quote
      {" \"C:\\dir\\\" next", "C:\\dir\" next"},   // the trap: backslash-quote is a literal quote
      {" pre\"mid dle\"post", "premid dlepost"},    // quotes inside an argument
      {" \"\"", ""},                                // an empty argument
  };
  for (const Case& c : cases) {
    TempDir dir;
    dir.Write("main.c", "\n");
    ToolRun run = RunTool("iccarm", Start(dir / "main.c", dir / "main.o") + c.written, dir.path());
    std::vector<std::string> options = ObjectLines(ReadFileText(dir / "main.o"), "option");
    ASSERT_EQ(5u, options.size()) << c.written << "\n" << run.output;
    EXPECT_EQ(c.received, options[4]) << c.written;
  }
}

TEST(SimCompiler, RelativePathsUseTheWorkingFolder) {
  TempDir dir;
  dir.Write("src\\main.c", "#include \"main.h\"\n");
  dir.Write("src\\main.h", "\n");
  ToolRun run = RunTool("iccarm", " \"--IDE2\"" + Q("src\\main.c") + Q("-o") + Q("Debug\\main.o"), dir.path());
  EXPECT_EQ(0, run.exitCode) << run.output;
  EXPECT_EQ(std::vector<std::string>{dir / "src\\main.h"}, FileRecords(run.output));
  EXPECT_FALSE(ReadFileText(dir / "Debug\\main.o").empty());
}

// Folders named by double-byte characters whose second byte is "\" (乗 81 5C, 錦 E5 5C) or "|"
// (東 96 7C): the include folder ends in 0x5C right before its closing quote.
TEST(SimCompiler, DoubleByteFolderNamesStayWhole) {
  TempDir dir;
  dir.Write("錦\\main.c", "#include \"deep.h\"\nint main;\n");
  dir.Write("乗\\deep.h", "\n");
  std::string args = Start(dir / "錦\\main.c", dir / "東\\乗\\main.o") + QDir("-I" + dir / "乗");
  ToolRun run = RunTool("iccarm", args, dir.path());
  ASSERT_EQ(0, run.exitCode) << run.output;
  EXPECT_EQ(std::vector<std::string>{dir / "乗\\deep.h"}, FileRecords(run.output));
  std::string object = ReadFileText(dir / "東\\乗\\main.o");
  EXPECT_EQ(std::vector<std::string>{dir / "錦\\main.c"}, ObjectLines(object, "source"));
}

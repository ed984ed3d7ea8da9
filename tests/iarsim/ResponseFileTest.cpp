// "-f file": the tools read arguments from a response file as if they stood on the command line.
#include <gtest/gtest.h>

#include "SimTools.h"

namespace {

// Compiles name.c into the object path (relative to dir) and returns the object's full path.
std::string CompileInto(const TempDir& dir, const std::string& name, const std::string& object) {
  dir.Write(name + ".c", "int " + name + ";\n");
  ToolRun run = RunTool("iccarm", " \"--IDE2\"" + Q(dir / (name + ".c")) + Q("-o") + Q(dir / object), dir.path());
  EXPECT_EQ(0, run.exitCode) << run.output;
  return dir / object;
}

class SimResponseFile : public ::testing::Test {
 protected:
  void SetUp() override {
    a = CompileInto(dir, "main", "Debug\\main.o");
    b = CompileInto(dir, "util", "with blank\\util.o");
    image = dir / "Debug\\app.out";
  }
  TempDir dir;
  std::string a, b, image;
};

}  // namespace

TEST_F(SimResponseFile, LinkerReadsArgumentsInPlaceWithCommandLineQuoting) {
  struct Case {
    const char* name;
    std::string commandLine;
    std::vector<std::pair<std::string, std::string>> files;  // response files to write first
  } cases[] = {
      {"every argument on its own line",
       " -f \"link.xcl\"",
       {{"link.xcl", "\"--IDE2\"\r\n\"" + a + "\"\r\n\"" + b + "\"\r\n\"-o\"\r\n\"" + image +
                         "\"\r\n\"--define_symbol\" \"S=\\\"a b\\\"\"\r\n"}}},
      {"line feeds, tabs, several on a line, no final line break",
       " -f link.xcl",
       {{"link.xcl", "\"--IDE2\"\t\"" + a + "\"\n\n  \"" + b + "\" \"-o\" \"" + image +
                         "\" --define_symbol \"S=\\\"a b\\\"\""}}},
      {"unquoted relative names beside a quoted one with a blank",
       " -f \"link.xcl\"",
       {{"link.xcl", "--IDE2 Debug\\main.o\r\n\"with blank\\util.o\"\r\n-o Debug\\app.out\r\n"
                     "--define_symbol S=\\\"a\" b\"\\\"\r\n"}}},
      {"arguments around the response file keep their places",
       " \"--IDE2\"" + Q(a) + " -f \"mid.xcl\"" + Q("-o") + Q(image) + Q("--define_symbol") + " \"S=\\\"a b\\\"\"",
       {{"mid.xcl", "\"" + b + "\"\r\n"}}},
      {"a response file naming another",
       " -f \"outer.xcl\"",
       {{"outer.xcl", "\"--IDE2\" \"" + a + "\"\r\n-f \"inner list.xcl\"\r\n\"-o\" \"" + image + "\"\r\n"},
        {"inner list.xcl", "\"" + b + "\"\n\"--define_symbol\"\n\"S=\\\"a b\\\"\""}}},
  };
  for (const Case& c : cases) {
    for (const auto& f : c.files) dir.Write(f.first, f.second);
    dir.Write("Debug\\app.out", "");
    ToolRun run = RunTool("ilinkarm", c.commandLine, dir.path());
    ASSERT_EQ(1, run.ran) << c.name;
    EXPECT_EQ(0, run.exitCode) << c.name << "\n" << run.output;
    EXPECT_NE(std::string::npos, run.output.find(" $$TOOL_EXIT")) << c.name;  // "--IDE2" came from the file
    const std::string text = ReadFileText(image);
    EXPECT_EQ((std::vector<std::string>{a, b}), ObjectLines(text, "object")) << c.name;
    EXPECT_EQ(std::vector<std::string>{"S=\"a b\""}, ObjectLines(text, "define_symbol")) << c.name;
  }
}

TEST_F(SimResponseFile, LibrarianReadsItsObjectsFromTheFile) {
  dir.Write("Debug\\lib.xcl", "\"--IDE2\"\r\n\"" + a + "\"\r\n\"" + b + "\"\r\n\"-o\"\r\n\"" + (dir / "Debug\\util.a") +
                                  "\"");
  ToolRun run = RunTool("iarchive", " -f \"" + (dir / "Debug\\lib.xcl") + "\"", dir.path());
  EXPECT_EQ(0, run.exitCode) << run.output;
  EXPECT_EQ(2u, ObjectLines(ReadFileText(dir / "Debug\\util.a"), "member").size());
}

TEST(SimResponseFileProblems, AreFatalErrorRecords) {
  struct Case {
    const char* tool;
    std::string arguments;
    std::string record;  // from the message type on
  } cases[] = {
      {"ilinkarm", " \"--IDE2\" -f \"gone.xcl\"", "$$TYPE \"12\" $$TAG \"Ms003\" $$TXT_BEGIN \"could not open file \\\"gone.xcl\\\"\""},
      {"iarchive", " \"--IDE2\" -f gone.xcl", "$$TYPE \"12\" $$TAG \"Ms003\" $$TXT_BEGIN \"could not open file \\\"gone.xcl\\\"\""},
      {"iccarm", " \"--IDE2\" -f \"gone.xcl\"", "$$TYPE \"12\" $$TAG \"Ms003\" $$TXT_BEGIN \"could not open file \\\"gone.xcl\\\"\""},
      {"iasmarm", " \"--IDE2\" -f \"gone.xcl\"", "$$TYPE \"14\" $$TAG \"Ms003\" $$TXT_BEGIN \"could not open file \\\"gone.xcl\\\"\""},
      {"ilinkarm", " \"--IDE2\" -f", "$$TYPE \"12\" $$TAG \"Ms001\" $$TXT_BEGIN \"option \\\"-f\\\" requires a value\""},
      {"ilinkarm", " \"--IDE2\" -f \"self.xcl\"", "$$TYPE \"12\" $$TAG \"Ms005\" $$TXT_BEGIN \"response files nested too deeply"},
  };
  TempDir dir;
  dir.Write("self.xcl", "-f self.xcl\r\n");
  for (const Case& c : cases) {
    ToolRun run = RunTool(c.tool, c.arguments, dir.path());
    EXPECT_EQ(2, run.exitCode) << c.tool << c.arguments;
    EXPECT_NE(std::string::npos, run.output.find("$$MSG_BEGIN " + c.record)) << c.tool << c.arguments << "\n"
                                                                              << run.output;
    EXPECT_NE(std::string::npos, run.output.find(" $$TOOL_EXIT")) << c.tool << c.arguments;
  }
  // Without "--IDE2" before it the problem is a plain line.
  ToolRun run = RunTool("ilinkarm", " -f \"gone.xcl\"", dir.path());
  EXPECT_EQ(2, run.exitCode);
  EXPECT_NE(std::string::npos, run.output.find("Fatal error[Ms003]: could not open file \"gone.xcl\""));
}

// The simulated linker and librarian run as processes on objects made by the simulated compiler.
#include <gtest/gtest.h>

#include "SimTools.h"

namespace {

// Compiles name.c (with the given text) into dir\Debug\name.o and returns the object's path.
std::string Compile(const TempDir& dir, const std::string& name, const std::string& text) {
  dir.Write(name + ".c", text);
  std::string object = dir / ("Debug\\" + name + ".o");
  ToolRun run = RunTool("iccarm", " \"--IDE2\"" + Q(dir / (name + ".c")) + Q("-o") + Q(object), dir.path());
  EXPECT_EQ(0, run.exitCode) << run.output;
  return object;
}

std::string Config() { return std::string(OSTREVIN_STAGE_DIR) + "\\toolkit\\ARM\\CONFIG\\generic.icf"; }

}  // namespace

TEST(SimLinker, LinksObjectsAndWritesImageMapAndLog) {
  TempDir dir;
  std::string a = Compile(dir, "main", "int main;\n");
  std::string b = Compile(dir, "util", "int util;\n");
  std::string image = dir / "Debug\\app.out";
  std::string args = " \"--IDE2\"" + Q(a) + Q(b) + Q("-o") + Q(image) + Q("--map") + Q(dir / "Debug\\app.map") +
                     Q("--log") + Q("initialization,modules,sections,veneers") + Q("--log_file") +
                     Q(dir / "Debug\\app.log") + Q("--config") + Q(Config()) + Q("--config_def") + Q("STACK=0x400") +
                     Q("--define_symbol") + Q("A=1") + Q("--keep") + Q("vectors") + Q("--entry") +
                     Q("__iar_program_start") + Q("--semihosting") + Q("--no_library_search");
  ToolRun run = RunTool("ilinkarm", args, dir.path());
  ASSERT_EQ(1, run.ran);
  EXPECT_EQ(0, run.exitCode) << run.output;
  EXPECT_GT(run.output.find("$$TOOL_BEGIN"), 330u);
  std::string text = ReadFileText(image);
  EXPECT_EQ((std::vector<std::string>{a, b}), ObjectLines(text, "object"));
  EXPECT_EQ(std::vector<std::string>{Config()}, ObjectLines(text, "config"));
  EXPECT_NE(std::string::npos, ReadFileText(dir / "Debug\\app.map").find(a));
  EXPECT_NE(std::string::npos, ReadFileText(dir / "Debug\\app.log").find("modules: " + b));
}

TEST(SimLinker, MissingObjectOrLibraryIsAnErrorRecord) {
  TempDir dir;
  std::string a = Compile(dir, "main", "int main;\n");
  std::string image = dir / "Debug\\app.out";
  dir.Write("Debug\\app.out", "stale");
  ToolRun run = RunTool("ilinkarm", " \"--IDE2\"" + Q(a) + Q(dir / "Debug\\gone.o") + Q(dir / "lib\\gone.a") + Q("-o") +
                                        Q(image), dir.path());
  EXPECT_EQ(2, run.exitCode);
  for (const char* name : {"Debug\\\\gone.o", "lib\\\\gone.a"}) {
    std::string escaped;
    for (char ch : dir.path()) escaped += ch == '\\' ? std::string("\\\\") : std::string(1, ch);
    EXPECT_NE(std::string::npos, run.output.find("$$MSG_BEGIN $$TYPE \"11\" $$TAG \"Li001\" $$TXT_BEGIN "
                                                 "\"could not open file \\\"" + escaped + name + "\\\"\""))
        << name << "\n" << run.output;
  }
  EXPECT_TRUE(ReadFileText(image).empty());
}

TEST(SimLinker, HonoursLinkDirectivesOfTheObjects) {
  TempDir dir;
  std::string a = Compile(dir, "main", "int main; // sim: link-warning Lw1 check \"this\"\n");
  std::string b = Compile(dir, "util", "// sim: link-error Le2 no definition for \"main\"\n");
  ToolRun run = RunTool("ilinkarm", " \"--IDE2\"" + Q(a) + Q(b) + Q("-o") + Q(dir / "app.out"), dir.path());
  EXPECT_EQ(2, run.exitCode);
  EXPECT_NE(std::string::npos, run.output.find("$$TYPE \"10\" $$TAG \"Lw1\" $$TXT_BEGIN \"check \\\"this\\\"\""));
  EXPECT_NE(std::string::npos, run.output.find("$$TYPE \"11\" $$TAG \"Le2\" $$TXT_BEGIN \"no definition for \\\"main\\\"\""));
  EXPECT_TRUE(ReadFileText(dir / "app.out").empty());
}

TEST(SimLinker, ConfigWithoutFileIsAnError) {
  TempDir dir;
  std::string a = Compile(dir, "main", "int main;\n");
  struct Case {
    std::string args;
  } cases[] = {{Q("--config") + Q("--config_def") + Q("X=1")}, {Q("--config") + Q(dir / "none.icf")}};
  for (const Case& c : cases) {
    ToolRun run = RunTool("ilinkarm", " \"--IDE2\"" + Q(a) + Q("-o") + Q(dir / "app.out") + c.args, dir.path());
    EXPECT_EQ(2, run.exitCode) << c.args;
    EXPECT_NE(std::string::npos, run.output.find("$$TYPE \"11\"")) << c.args;
  }
}

TEST(SimLibrarian, ArchivesObjectsThatTheLinkerTakes) {
  TempDir dir;
  std::string a = Compile(dir, "util", "int util;\n");
  std::string library = dir / "Debug\\util.a";
  ToolRun run = RunTool("iarchive", " \"--IDE2\"" + Q(a) + Q("-o") + Q(library), dir.path());
  EXPECT_EQ(0, run.exitCode) << run.output;
  EXPECT_GT(run.output.find("$$TOOL_BEGIN"), 330u);
  std::string text = ReadFileText(library);
  EXPECT_NE(std::string::npos, text.find("member "));
  EXPECT_NE(std::string::npos, text.find(ReadFileText(a)));

  std::string b = Compile(dir, "main", "int main;\n");
  run = RunTool("ilinkarm", " \"--IDE2\"" + Q(b) + Q(library) + Q("-o") + Q(dir / "app.out"), dir.path());
  EXPECT_EQ(0, run.exitCode) << run.output;
  EXPECT_EQ(std::vector<std::string>{library}, ObjectLines(ReadFileText(dir / "app.out"), "library"));
}

TEST(SimLibrarian, MissingObjectIsAnErrorRecord) {
  TempDir dir;
  ToolRun run = RunTool("iarchive", " \"--IDE2\"" + Q(dir / "gone.o") + Q("-o") + Q(dir / "lib.a"), dir.path());
  EXPECT_EQ(2, run.exitCode);
  EXPECT_NE(std::string::npos, run.output.find("$$TYPE \"11\""));
  EXPECT_TRUE(ReadFileText(dir / "lib.a").empty());
}

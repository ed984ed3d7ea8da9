#include <windows.h>

#include <algorithm>
#include <cstring>

#include "project/Language.h"
#include "BuildFixture.h"
#include "support/Text.h"
#ifdef OSTREVIN_HAVE_RUNNER
#include "runner/ProcessRunner.h"
#endif

using Names = std::vector<std::string>;

namespace {


class BuildProjectTest : public BuildFixture {
 protected:
  // a.c and b.c with a header each, and an assembler source.
  void ThreeSources() {
    dir.Write("inc\\a.h", "#define A 1\n");
    dir.Write("inc\\b.h", "#define B 1\n");
    AddSource("src\\a.c", "#include \"../inc/a.h\"\nint a;\n");
    AddSource("src\\b.c", "#include \"../inc/b.h\"\nint b;\n");
    AddSource("src\\start.s", "  NOP\n");
  }
  const ToolRun* LastRunOf(const std::string& tool) {
    runs_ = Runs();
    for (auto it = runs_.rbegin(); it != runs_.rend(); ++it)
      if (it->tool == tool) return &*it;
    return nullptr;
  }
  std::vector<ToolRun> runs_;
};

TEST_F(BuildProjectTest, FullBuildCompilesAssemblesAndLinks) {
  ThreeSources();
  ASSERT_EQ(1, Build());
  EXPECT_EQ((Names{"iccarm", "iccarm", "iasmarm", "ilinkarm"}), RunTools());
  EXPECT_EQ((Names{"a.c", "b.c", "start.s"}), Compiled());
  EXPECT_EQ("---------- Build Project: , Target: Debug ----------\r\n"
            "Compiling a.c \r\nCompiling b.c \r\nAssembling start.s \r\n"
            "Linking...Done: 0 Error(s),0 Warning(s).\r\n",
            host.output);
  EXPECT_EQ(1u, host.CallsNamed("HostBuildStarting").size());
  for (const char* object : {"Debug\\a.o", "Debug\\b.o", "Debug\\start.o", "Debug\\demo.out"})
    EXPECT_TRUE(Exists(Path(object))) << object;
  // Objects reach the linker as full paths, in project order, and the project folder is its working folder.
  const ToolRun* link = LastRunOf("ilinkarm");
  ASSERT_NE(nullptr, link);
  EXPECT_TRUE(Contains(link->commandLine, "\"" + Path("Debug\\a.o") + "\" \"" + Path("Debug\\b.o") + "\" \"" +
                                              Path("Debug\\start.o") + "\" \"-o\""))
      << link->commandLine;
  EXPECT_EQ(dir.path(), host.CallsNamed("HostRunTool").back().detail);
}

TEST_F(BuildProjectTest, IncrementalBuildRightAfterCompilesNothingAndRelinks) {
  ThreeSources();
  ASSERT_EQ(1, Build());
  ClearLog();
  ASSERT_EQ(1, Build());
  EXPECT_EQ(Names{"ilinkarm"}, RunTools());
  EXPECT_FALSE(Contains(host.output, "Compiling"));
  const ToolRun* link = LastRunOf("ilinkarm");
  ASSERT_NE(nullptr, link);
  EXPECT_TRUE(Contains(link->commandLine, Path("Debug\\start.o")));
}

TEST_F(BuildProjectTest, TouchingARecordedHeaderRecompilesItsSourceOnly) {
  ThreeSources();
  ASSERT_EQ(1, Build());
  SetFileAge(Path("inc\\a.h"), 60);
  ClearLog();
  ASSERT_EQ(1, Build());
  EXPECT_EQ(Names{"a.c"}, Compiled());
}

// Removes one attribute, as a project file saved without it reads.
void DropAttribute(CXmlElement* e, const char* name) {
  CXmlElement without("copy");
  for (XmlAttribute* a = e->FirstAttribute(); a; a = e->NextAttribute(a))
    if (std::strcmp(a->name.CStr(), name) != 0) without.SetAttribute(a->name.CStr(), a->value.CStr());
  e->AssignAttributes(&without);
}

// A C/C++ source is up to date only while its header records cover its object: the records (and
// their stamp) reach the project file only when the host saves it, so an object written by a compile
// whose records never got there, or a source with no records known at all, is compiled again.
TEST_F(BuildProjectTest, SourceWhoseHeaderRecordsDoNotCoverItsObjectIsCompiled) {
  struct Case {
    const char* name;
    bool assembler;     // the source that changes: n.s, else n.c (n: the case's number)
    const char* stamp;  // its "HeaderStamp" afterwards; null: removed, "keep": as the build left it
    int objectAhead;    // seconds its object's time moves forward (a later compile wrote it)
    bool compiled;
  };
  const Case cases[] = {
      {"nothing changed", false, "keep", 0, false},
      {"records never saved: no stamp", false, nullptr, 0, true},
      {"stamp not a number", false, "x12", 0, true},
      {"object written after its records were saved", false, "keep", 60, true},
      {"assembler sources keep no header records", true, nullptr, 60, false},
  };
  dir.Write("inc\\a.h", "#define A 1\n");
  int n = 0;
  for (const Case& c : cases) {
    const std::string stem = "s" + std::to_string(++n);
    CXmlElement* source = c.assembler ? AddSource(stem + ".s", "  NOP\n")
                                      : AddSource(stem + ".c", "#include \"inc/a.h\"\nint a;\n");
    ASSERT_EQ(1, Build()) << c.name;
    if (!c.stamp) DropAttribute(source, "HeaderStamp");
    else if (std::string(c.stamp) != "keep") Set(source, "HeaderStamp", c.stamp);
    if (c.objectAhead) SetFileAge(Path("Debug\\" + stem + ".o"), c.objectAhead);
    ClearLog();
    ASSERT_EQ(1, Build()) << c.name;
    EXPECT_EQ(c.compiled ? Names{stem + (c.assembler ? ".s" : ".c")} : Names{}, Compiled()) << c.name;
    // Compiled again, the source's records cover its object once more.
    ClearLog();
    ASSERT_EQ(1, Build()) << c.name;
    EXPECT_TRUE(Compiled().empty()) << c.name;
  }
}

TEST_F(BuildProjectTest, MissingObjectIsRebuiltAndRebuildCompilesAll) {
  ThreeSources();
  ASSERT_EQ(1, Build());
  ASSERT_TRUE(DeleteFileA(Path("Debug\\b.o").c_str()));
  ClearLog();
  ASSERT_EQ(1, Build());
  EXPECT_EQ(Names{"b.c"}, Compiled());
  ClearLog();
  ASSERT_EQ(1, Build(1));
  EXPECT_EQ((Names{"a.c", "b.c", "start.s"}), Compiled());
}

TEST_F(BuildProjectTest, GroupModifyFlagCompilesItsSourcesAndIsReset) {
  CXmlElement* drivers = AddGroup("drivers");
  AddSource("drv\\uart.c", "int u;\n", drivers);
  AddSource("drv\\spi.c", "int s;\n", drivers);
  AddSource("drv\\boot.s", "  NOP\n", drivers);
  AddSource("main.c", "int m;\n");
  ASSERT_EQ(1, Build());
  Set(drivers, "cModify", "1");
  Set(configuration, "asModify", "1");
  ClearLog();
  ASSERT_EQ(1, Build());
  // The group's C flag compiles its C sources; the configuration's assembler flag every assembler source.
  EXPECT_EQ((Names{"uart.c", "spi.c", "boot.s"}), Compiled());
  for (CXmlElement* e : {drivers, configuration}) {
    EXPECT_EQ("0", Get(e, "cModify"));
    EXPECT_EQ("0", Get(e, "asModify"));
  }
  ClearLog();
  ASSERT_EQ(1, Build());
  EXPECT_TRUE(Compiled().empty());
}

TEST_F(BuildProjectTest, ExcludedGroupIsNeitherCompiledNorLinked) {
  CXmlElement* off = AddGroup("off");
  CXmlElement* exclusion = new CXmlElement("FilterConfig");
  exclusion->SetAttribute("Name", "Debug");
  exclusion->SetAttribute("incBuild", "0");
  off->AppendChild(exclusion);
  AddSource("off\\x.c", "int x;\n", off);
  AddSource("main.c", "int m;\n");
  dir.Write("lib\\ext.o", "object");
  host.AddFile(host.Files(), "lib\\ext.o");
  ASSERT_EQ(1, Build());
  EXPECT_EQ(Names{"main.c"}, Compiled());
  const ToolRun* link = LastRunOf("ilinkarm");
  ASSERT_NE(nullptr, link);
  EXPECT_FALSE(Contains(link->commandLine, "x.o"));
  // A listed object goes to the linker by its path relative to the project folder.
  EXPECT_TRUE(Contains(link->commandLine, "\"" + Path("Debug\\main.o") + "\" \"lib\\ext.o\" \"-o\""))
      << link->commandLine;
}

TEST_F(BuildProjectTest, OneCompileErrorFailsWithoutLinking) {
  AddSource("a.c", "int a;\n// sim: warning Pe177 variable \"x\" was declared but never referenced\n");
  AddSource("b.c", "// sim: error Pe20 identifier \"q\" is undefined\n");
  AddSource("c.c", "int c;\n");
  EXPECT_EQ(0, Build());
  EXPECT_EQ((Names{"a.c", "b.c", "c.c"}), Compiled());
  EXPECT_EQ(Names({"iccarm", "iccarm", "iccarm"}), RunTools());
  EXPECT_TRUE(Contains(host.output, Path("b.c") + "(1): ERROR[Pe20]: identifier \"q\" is undefined"));
  EXPECT_TRUE(Contains(host.output, "Warning[Pe177]: variable \"x\" was declared but never referenced"));
  EXPECT_FALSE(Contains(host.output, "Linking..."));
  EXPECT_TRUE(Contains(host.output, "Compiling c.c \r\nFailed: 1 Error(s),1 Warning(s).\r\n")) << host.output;
}

// A source whose full path (or its object's) is longer than the 259 characters the build reads
// dates with cannot be checked or recorded: it is an error of the build, never silently skipped.
TEST_F(BuildProjectTest, SourcePathTooLongIsAnErrorOfTheBuild) {
  const std::string deep = std::string(150, 'd') + "\\" + std::string(120, 'e') + "\\deep.c";
  AddSource("a.c", "int a;\n");
  AddSource(deep, "int deep;\n");
  for (int rebuild : {0, 1}) {
    ClearLog();
    EXPECT_EQ(0, Build(rebuild));
    EXPECT_EQ(Names{"a.c"}, Compiled());
    EXPECT_TRUE(Contains(host.output, deep + ": ERROR[Path]: the full path of the source or of its object is "
                                             "longer than 259 characters"))
        << host.output;
    EXPECT_FALSE(Contains(host.output, "Linking..."));
    EXPECT_TRUE(Contains(host.output, "Failed: 1 Error(s),0 Warning(s).\r\n")) << host.output;
  }
}

// The same holds for a source listed by its absolute path.
TEST_F(BuildProjectTest, AbsoluteSourcePathTooLongIsAnErrorOfTheBuild) {
  const std::string deep = std::string(150, 'd') + "\\" + std::string(120, 'e') + "\\deep.c";
  AddSource("a.c", "int a;\n");
  dir.Write(deep, "int deep;\n");
  host.AddFile(host.Files(), Path(deep));
  for (int rebuild : {0, 1}) {
    ClearLog();
    EXPECT_EQ(0, Build(rebuild));
    EXPECT_EQ(Names{"a.c"}, Compiled());
    EXPECT_TRUE(Contains(host.output, Path(deep) + ": ERROR[Path]: the full path of the source or of its object is "
                                                   "longer than 259 characters"))
        << host.output;
    EXPECT_FALSE(Contains(host.output, "Linking..."));
    EXPECT_TRUE(Contains(host.output, "Failed: 1 Error(s),0 Warning(s).\r\n")) << host.output;
  }
}

TEST_F(BuildProjectTest, LibraryOutputRunsTheLibrarianOnly) {
  AddSource("a.c", "int a;\n");
  Set(Section("IAR_Output"), "OutExe", "0");
  Set(Section("IAR_Output"), "OutExtra", "1");
  ASSERT_EQ(1, Build());
  EXPECT_EQ((Names{"iccarm", "iarchive"}), RunTools());
  EXPECT_TRUE(Exists(Path("Debug\\demo.a")));
  EXPECT_FALSE(Exists(Path("Debug\\demo.out")));
}

TEST_F(BuildProjectTest, ExtraOutputRunsTheConverter) {
  AddSource("a.c", "int a;\n");
  Set(Section("IAR_Output"), "OutExtra", "1");
  Set(Section("IAR_Output"), "OutType", "1");
  ASSERT_EQ(1, Build());
  EXPECT_EQ((Names{"iccarm", "ilinkarm", "ielftool"}), RunTools());
  EXPECT_TRUE(Exists(Path("Debug\\demo.hex")));
  const ToolRun* convert = LastRunOf("ielftool");
  ASSERT_NE(nullptr, convert);
  EXPECT_TRUE(Contains(convert->commandLine, "\"--ihex\" \"--verbose\" \"" + Path(".\\Debug\\demo.out") + "\" \"" +
                                                 Path(".\\Debug\\demo.hex") + "\""))
      << convert->commandLine;
}

#ifdef OSTREVIN_HAVE_RUNNER
TEST_F(BuildProjectTest, StopDuringTheThirdOfFiveFilesLinksNothing) {
  for (int i = 1; i <= 5; ++i)
    AddSource("f" + std::to_string(i) + ".c", i == 3 ? "// sim: warning W1 first\n// sim: warning W2 second\n" : "int f;\n");
  Set(configuration, "cModify", "1");
  PluginInterface* plugin = host.plugin;
  // The host's user presses Stop while the third compile runs.
  host.runTool = [plugin](const char* cmd, const char* folder, char* buffer, int size, int* exitCode) {
    if (strstr(cmd, "f3.c")) plugin->StopBuild();
    return RunProcess(cmd, folder, buffer, size, exitCode);
  };
  EXPECT_EQ(0, Build());
  EXPECT_EQ((Names{"f1.c", "f2.c", "f3.c"}), Compiled());
  EXPECT_EQ(Names({"iccarm", "iccarm", "iccarm"}), RunTools());
  EXPECT_FALSE(Contains(host.output, "W1"));
  EXPECT_FALSE(Contains(host.output, "Linking..."));
  ASSERT_FALSE(host.calls.empty());
  EXPECT_EQ("Stop by user .", host.calls.back().text);
  EXPECT_EQ(1, host.calls.back().flag);
  // Stopped inside the file loop: the modify flags stay for the next build.
  EXPECT_EQ("1", Get(configuration, "cModify"));
  EXPECT_TRUE(host.CallsNamed("HostUpdateElement").empty());
}
#endif

#ifdef OSTREVIN_HAVE_RUNNER
TEST_F(BuildProjectTest, LinkerThatCannotStartFailsTheBuild) {
  AddSource("a.c", "int a;\n");
  host.runTool = [](const char* cmd, const char* folder, char* buffer, int size, int* exitCode) {
    if (!strstr(cmd, "ilinkarm")) return RunProcess(cmd, folder, buffer, size, exitCode);
    if (buffer && size > 0) buffer[0] = 0;
    *exitCode = -1;
    return 0;
  };
  EXPECT_EQ(0, Build());
  EXPECT_TRUE(Contains(host.output, std::string("Linking...") + Localized("IAR 不正确，可能已损坏，或版本不是5.11", "IAR is not right: it may be damaged, or its version is not 5.11") + "Failed: 1 Error(s),0 Warning(s).\r\n"))
      << host.output;
}
#endif

TEST_F(BuildProjectTest, UserCommandsRunBeforeBuildBeforeEachCompileAndAfterBuild) {
  // Each command appends its name to the tools' log, so the log shows the order of everything.
  auto command = [&](const std::string& name) {
    return dir.Write(name + ".bat", "@echo " + name + " x>>\"" + logPath + "\"\r\n");
  };
  std::string before = command("BfB"), compile = command("BfC"), after = command("AfB");
  CXmlElement* user = Section("IAR_User");
  Set(user, "BfB", ("1," + before + "?#0," + compile + "?").c_str());
  Set(user, "BfC", ("0," + before + "?#1," + compile + "?").c_str());
  Set(user, "AfB", ("1," + after + "?#2," + dir.path() + "missing.exe?").c_str());
  AddSource("a.c", "int a;\n");
  AddSource("b.c", "int b;\n");
  ASSERT_EQ(1, Build());
  EXPECT_EQ((Names{"BfB", "BfC", "iccarm", "BfC", "iccarm", "ilinkarm", "AfB"}), RunTools());
  EXPECT_TRUE(Contains(host.output, "----------\r\nUser Command #1:\"" + before + "\"\r\nCompiling a.c \r\nUser Command #2:\"" +
                                        compile + "\"\r\nCompiling b.c"))
      << host.output;
  // A command that cannot start is reported with its exit code; the build still ends with Done.
  EXPECT_TRUE(Contains(host.output, "User Command #2:\"" + dir.path() + "missing.exe\"\r\n"
                                    "--- Error: User command terminated,Exit code = -1\n"
                                    "Done: 0 Error(s),0 Warning(s).\r\n"))
      << host.output;
  std::vector<HostCall> runs = host.CallsNamed("HostRunTool");
  EXPECT_EQ("\"" + before + "\"", runs[0].text);
  EXPECT_EQ("", runs[0].detail);  // no working folder
}

}  // namespace

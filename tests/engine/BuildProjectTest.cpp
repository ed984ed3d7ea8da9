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

// The elements each HostUpdateElement call of the last build or compile went to, in order.
std::vector<const CXmlElement*> UpdatedElements(const RecordingHost& host) {
  std::vector<const CXmlElement*> updated;
  for (const HostCall& c : host.CallsNamed("HostUpdateElement")) updated.push_back(c.element);
  return updated;
}

// A build changes nothing in the tree but the modify flags it resets: no attribute of its own on
// the file elements, so an up-to-date project (as saved by a host and opened again) compiles
// nothing, and a group whose flag compiled its files is reset like the configuration.
TEST_F(BuildProjectTest, BuildsUpdateNothingButTheModifyFlagsTheyReset) {
  dir.Write("inc\\a.h", "#define A 1\n");
  CXmlElement* drivers = AddGroup("drivers");
  AddSource("drv\\a.c", "#include \"../inc/a.h\"\nint a;\n", drivers);
  AddSource("drv\\b.cpp", "int b;\n", drivers);
  AddSource("start.s", "  NOP\n");
  const std::string files = SubtreeText(host.Files());
  ASSERT_EQ(1, Build());
  EXPECT_EQ((Names{"a.c", "b.cpp", "start.s"}), Compiled());
  EXPECT_EQ(files, SubtreeText(host.Files()));
  EXPECT_EQ(std::vector<const CXmlElement*>{configuration}, UpdatedElements(host));
  EXPECT_EQ("Name=Debug;OldName=Debug;cModify=0;asModify=0;", host.CallsNamed("HostUpdateElement")[0].detail);

  ClearLog();
  ASSERT_EQ(1, Build());
  EXPECT_TRUE(Compiled().empty());
  EXPECT_EQ(std::vector<const CXmlElement*>{configuration}, UpdatedElements(host));

  Set(drivers, "cModify", "1");
  ClearLog();
  ASSERT_EQ(1, Build());
  EXPECT_EQ((Names{"a.c", "b.cpp"}), Compiled());
  EXPECT_EQ((std::vector<const CXmlElement*>{drivers, configuration}), UpdatedElements(host));
  EXPECT_EQ("0", Get(drivers, "cModify"));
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

// Excludes element (a File or a Filter) from the configuration Debug.
void ExcludeFromDebug(CXmlElement* element) {
  CXmlElement* exclusion = new CXmlElement(element->HasTag("File") ? "FileConfig" : "FilterConfig");
  exclusion->SetAttribute("Name", "Debug");
  exclusion->SetAttribute("incBuild", "0");
  element->AppendChild(exclusion);
}

// Sources named alike in two groups (or util.c and Util.s) get one object: the build fails before
// it compiles, one error line per clash naming both sources. Excluded sources take no part.
TEST_F(BuildProjectTest, SourcesSharingAnObjectFailTheBuildBeforeItCompiles) {
  CXmlElement* app = AddGroup("app");
  CXmlElement* drivers = AddGroup("drivers");
  AddSource("app\\util.c", "int a;\n", app);
  AddSource("main.c", "int m;\n");
  AddSource("drivers\\util.c", "int d;\n", drivers);
  CXmlElement* start = AddSource("Util.s", "  NOP\n");
  for (int rebuild : {0, 1}) {
    ClearLog();
    EXPECT_EQ(0, Build(rebuild));
    EXPECT_TRUE(RunTools().empty());
    EXPECT_EQ("---------- Build Project: , Target: Debug ----------\r\n"
              "drivers\\util.c: ERROR[Object]: its object " + Path("Debug\\util.o") +
                  " is also the object of app\\util.c; rename one of the two sources"
                  "Util.s: ERROR[Object]: its object " + Path("Debug\\Util.o") +
                  " is also the object of app\\util.c; rename one of the two sources"
                  "Failed: 2 Error(s),0 Warning(s).\r\n",
              host.output);
    EXPECT_TRUE(host.CallsNamed("HostUpdateElement").empty());
  }
  ExcludeFromDebug(drivers);
  ExcludeFromDebug(start);
  ClearLog();
  EXPECT_EQ(1, Build());
  EXPECT_EQ((Names{"util.c", "main.c"}), Compiled());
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

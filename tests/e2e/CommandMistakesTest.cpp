// Mistakes on the command line: each is refused with exit code 2 and a reason that says what was
// wrong, with the nearest command, option or core where one is close; nothing is changed.
#include "BlinkyFixture.h"

namespace {

struct Mistake {
  std::vector<std::string> args;
  std::string reason;   // a part of the reason on standard error
};

}  // namespace

TEST_F(QvhostBlinky, EachMistakeIsRefusedWithItsReason) {
  const std::string before = ws.Read("blinky.qvproj");
  const Mistake mistakes[] = {
      {{"buidl"}, "did you mean 'build'?"},
      {{"confg", "list"}, "did you mean 'config'?"},
      {{"config", "ad", "Test"}, "did you mean 'add'?"},
      {{"frobnicate"}, "unknown command 'frobnicate'"},
      {{"build", "extra"}, "'build' takes no arguments, not 'extra'"},
      {{"compile"}, "'compile' needs an argument"},
      {{"build", "--conifg", "Debug"}, "did you mean '--config'?"},
      {{"device", "--core", "Cortex-M4"}, "needs its name"},
      {{"device", "STM32F407", "--core", "CortexM4"}, "unknown core 'CortexM4'; did you mean 'Cortex-M4'?"},
      {{"device", "STM32F407", "--core", "Z80"}, "the compiler's cores are:"},
      {{"--version", "extra"}, "takes no arguments"},
  };
  for (const Mistake& m : mistakes) {
    std::string line;
    for (const std::string& a : m.args) line += a + " ";
    SCOPED_TRACE(line);
    QvhostResult r = Qv(m.args);
    EXPECT_RUN(2, r);
    EXPECT_NE(std::string::npos, r.err.find(m.reason)) << r.err;
  }
  EXPECT_EQ(before, ws.Read("blinky.qvproj"));
}

TEST_F(QvhostBlinky, ACoreNameInAnyCaseIsStoredAsTheCompilerSpellsIt) {
  EXPECT_RUN(0, Qv({"device", "STM32F407", "--core", "cortex-m4"}));
  QvhostResult shown = Qv({"device"});
  EXPECT_NE(std::string::npos, shown.out.find("CPU=CPUTYPE(Cortex-M4)")) << shown.out;
}

// A file outside the project folder is added by its absolute path, listed, and removed by the same path.
TEST_F(QvhostBlinky, AFileOutsideTheProjectFolderIsAddedAndRemovedByTheSamePath) {
  TempDir outside;
  std::string file = outside.Write("extra.c", "int extra;\n");
  QvhostResult add = Qv({"file", "add", file});
  EXPECT_RUN(0, add);
  EXPECT_NE(std::string::npos, add.out.find("outside the project folder")) << add.out;
  EXPECT_NE(std::string::npos, Qv({"file", "list"}).out.find(file));
  EXPECT_RUN(0, Qv({"file", "remove", file}));
  QvhostResult again = Qv({"file", "remove", file});
  EXPECT_RUN(2, again);
  EXPECT_NE(std::string::npos, again.err.find("the project has no file")) << again.err;
}

TEST_F(QvhostBlinky, VersionNamesTheHostAndThePluginWithItsLanguage) {
  for (const char* option : {"--version", "-V"}) {
    QvhostResult r = Qv({option});
    EXPECT_RUN(0, r);
    EXPECT_EQ(0u, r.out.find("qvhost ")) << r.out;
    EXPECT_NE(std::string::npos, r.out.find("plug-in Ostrevin.dll 1.")) << r.out;
    EXPECT_NE(std::string::npos, r.out.find(PluginText("Chinese build", "English build"))) << r.out;
  }
}

// One column per configuration: built or excluded (also through a group), * for own options.
TEST_F(QvhostBlinky, FileAndGroupListShowExclusionsAndOwnOptionsPerConfiguration) {
  EXPECT_RUN(0, Qv({"exclude", "--group", "Startup", "--config", "Release"}));
  QvhostResult files = Qv({"file", "list"});
  EXPECT_RUN(0, files);
  EXPECT_EQ(0u, files.out.find("Debug   Release  file  (group)\n")) << files.out;
  EXPECT_NE(std::string::npos, files.out.find("\nbuilt*  built    src\\clock.c  (Drivers/Board)\n")) << files.out;
  EXPECT_NE(std::string::npos, files.out.find("\nbuilt   -        src\\debug_uart.c  (Drivers/Board)\n")) << files.out;
  EXPECT_NE(std::string::npos, files.out.find("\nbuilt   -        startup\\startup.s  (Startup)\n")) << files.out;
  EXPECT_NE(std::string::npos, files.out.find("\nbuilt   built    src\\main.c  (Application)\n")) << files.out;
  QvhostResult groups = Qv({"group", "list"});
  EXPECT_RUN(0, groups);
  EXPECT_NE(std::string::npos, groups.out.find("\nbuilt   built    Drivers/Board\n")) << groups.out;
  EXPECT_NE(std::string::npos, groups.out.find("\nbuilt   -        Startup\n")) << groups.out;
}

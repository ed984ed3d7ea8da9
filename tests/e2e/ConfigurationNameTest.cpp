// Configuration names that are no plain folder names, from the command line, from an .ewp and from a
// project file edited by hand: nothing outside the project folder is made, written or deleted.
#include <windows.h>

#include "BlinkyFixture.h"
#include "support/Text.h"

namespace {

// The text with every occurrence of from replaced by to.

}  // namespace

TEST_F(QvhostBlinky, ConfigAddAndRenameRefuseNamesThatAreNoFolderNames) {
  const std::string before = ws.Read("blinky.qvproj");
  for (const char* name :
       {"..\\victim", "Z:\\somewhere", "a\" -o x", ".", "..", "Debug ", "Debug.", "a/b", "tab\there", "CON", "nul",
        "Aux.txt", "PRN", "COM1", "com9.Debug", "LPT1", "lpt9"}) {
    SCOPED_TRACE(name);
    QvhostResult add = Qv({"config", "add", name});
    EXPECT_RUN(2, add);
    EXPECT_NE(std::string::npos, add.err.find("cannot be a configuration name")) << add.err;
    EXPECT_RUN(2, Qv({"config", "rename", "Release", name}));
  }
  EXPECT_EQ(before, ws.Read("blinky.qvproj"));
  EXPECT_FALSE(FolderExists(ws.Path("..\\victim")));

  // 錦's second byte is "\": one character, one folder.
  const std::string name = "\xE5\x5C";
  EXPECT_RUN(0, Qv({"config", "add", name}));
  EXPECT_TRUE(FolderExists(ws.Path(name)));
  EXPECT_RUN(0, Qv({"config", "rename", name, name + "2"}));
  EXPECT_TRUE(FolderExists(ws.Path(name + "2")));
}

TEST_F(QvhostBlinky, BuildAndCleanRefuseAConfigurationNamedOutsideTheProject) {
  // A project file edited by hand: Release becomes ..\victim, and its output follows the name.
  std::string project = ws.Read("blinky.qvproj");
  project = ReplaceAll(project, "Name=\"Release\"", "Name=\"..\\victim\"");
  project = ReplaceAll(project, "OldName=\"Release\"", "OldName=\"..\\victim\"");
  project = ReplaceAll(project, "OutList=\"Release\"", "OutList=\"..\\victim\"");
  project = ReplaceAll(project, "0,.\\Release\\", "0,.\\..\\victim\\");
  ws.Write("blinky.qvproj", project);
  ws.Write("..\\victim\\theirs.o", "not ours");
  ws.Write("..\\victim\\theirs.map", "not ours");
  ws.Write("..\\victim\\blinky.out", "not ours");

  QvhostResult clean = Qv({"clean", "--config", "..\\victim"});
  EXPECT_RUN(1, clean);
  EXPECT_EQ(1, CountLines(clean.out, "Configuration name \"..\\victim\" is not a folder name"))
      << clean.out << clean.err;
  EXPECT_EQ(0, CountLines(clean.out, "cleaned the build output")) << clean.out;
  EXPECT_EQ(1, CountLines(clean.err, "nothing was cleaned")) << clean.err;
  QvhostResult build = Qv({"build", "--config", "..\\victim"});
  EXPECT_RUN(1, build);
  EXPECT_EQ(1, CountLines(build.out, "Configuration name \"..\\victim\" is not a folder name")) << build.out;
  EXPECT_EQ(0, CountLines(build.out, "Compiling"));
  EXPECT_EQ("not ours", ws.Read("..\\victim\\theirs.o"));
  EXPECT_EQ("not ours", ws.Read("..\\victim\\theirs.map"));
  EXPECT_EQ("not ours", ws.Read("..\\victim\\blinky.out"));
  EXPECT_FALSE(ws.Exists("..\\victim\\main.o"));
}

TEST(QvhostImportNames, AnEwpWithAConfigurationNamedOutsideTheProjectIsRefusedAndCreatesNothing) {
  Workspace ws;
  ws.CopySample("blinky");
  std::string ewp = ws.Read("blinky.ewp");
  size_t release = ewp.find("<name>Release</name>");
  ASSERT_NE(std::string::npos, release);
  ewp.replace(release, 20, "<name>..\\victim</name>");
  ws.Write("blinky.ewp", ewp);
  QvhostResult r = ws.Run({"import", "blinky.ewp"});
  EXPECT_EQ(1, r.exitCode) << r.out << r.err;
  EXPECT_EQ(1, CountLines(r.out, CorruptProjectText())) << r.out;
  EXPECT_EQ(1, CountLines(r.out, ws.Path("blinky.ewp") + ": line 716, column 5, <name>: \"..\\victim\" cannot be a "
                                 "configuration name"))
      << r.out;
  EXPECT_FALSE(ws.Exists("blinky.qvproj"));
  EXPECT_FALSE(FolderExists(ws.Path("Debug")));
  EXPECT_FALSE(FolderExists(ws.Path("..\\victim")));
}

TEST(QvhostImportNames, AnImportWhoseProjectCannotBeSavedLeavesNoConfigurationFolders) {
  Workspace ws;
  ws.CopySample("blinky");
  ASSERT_TRUE(CreateDirectoryA(ws.Path("Release").c_str(), nullptr));       // there before: stays
  ASSERT_TRUE(CreateDirectoryA(ws.Path("blinky.qvproj").c_str(), nullptr)); // the save cannot replace it
  QvhostResult r = ws.Run({"import", "blinky.ewp"});
  EXPECT_EQ(1, r.exitCode) << r.out << r.err;
  EXPECT_FALSE(FolderExists(ws.Path("Debug")));
  EXPECT_TRUE(FolderExists(ws.Path("Release")));
}

TEST(QvhostImportNames, ARefusedEwpSaysWhatTheReaderFoundAndWhere) {
  struct Case {
    std::string text;
    const char* line;  // after the .ewp path and ": "
  };
  static const char kUtf16[] = "\xFF\xFE<\0p\0r\0o\0j\0e\0c\0t\0/\0>\0";
  const Case cases[] = {
      {"<project>\n<configuration>\n<name>Debug</name>\n</project>\n",
       "line 4, column 2: 56 bytes, End tag 'project' at offset 46 does not match start tag 'configuration' at "
       "offset 10"},
      {std::string(kUtf16, sizeof kUtf16 - 1),
       "22 bytes, No root element; the file is UTF-16LE, an encoding the import does not read (save it as UTF-8)"},
  };
  for (const Case& c : cases) {
    Workspace ws;
    ws.Write("broken.ewp", c.text);
    QvhostResult r = ws.Run({"import", "broken.ewp"});
    EXPECT_EQ(1, r.exitCode) << r.out << r.err;
    EXPECT_EQ(1, CountLines(r.out, CorruptProjectText())) << r.out;
    EXPECT_EQ(1, CountLines(r.out, ws.Path("broken.ewp") + ": " + c.line)) << r.out;
  }
}

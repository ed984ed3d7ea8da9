// The .qvproj file: what does not parse is refused and left as it was; what is saved keeps every
// element, attribute and value; nothing is written when nothing changed; a failed save keeps the file.
#include <windows.h>

#include <gtest/gtest.h>

#include "Qvhost.h"
#include "support/Text.h"

namespace {

// The smallest project these tests start from. Zeta stands before Alpha and b.c before a.c, so a
// save that sorted attributes or elements would be noticed, and the Odd attribute holds characters
// that must be escaped again when written, a tab and a line break among them.
const char* const kMinimal =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<QuorvaneHostProject version=\"1\">\n"
    "  <Host ActiveConfiguration=\"Debug\" ToolchainProfile=\"IAR ARM\" TargetClock=\"0\"/>\n"
    "  <QuorvaneProject>\n"
    "    <Configurations>\n"
    "      <Configuration Name=\"Debug\" OldName=\"Debug\" Odd=\"a&amp;b &lt;c&gt; &quot;q&quot;&#9;tab&#10;line\"/>\n"
    "    </Configurations>\n"
    "    <Files>\n"
    "      <Filter Name=\"G\" Zeta=\"1\" Alpha=\"2\">\n"
    "        <File RelativePath=\"b.c\" FileType=\"1\" Output=\"b.o\"/>\n"
    "        <File RelativePath=\"a.c\" FileType=\"1\" Output=\"a.o\"/>\n"
    "      </Filter>\n"
    "    </Files>\n"
    "  </QuorvaneProject>\n"
    "</QuorvaneHostProject>\n";

// depth elements, each inside the one before.
std::string Nested(int depth) {
  // All start tags come first and all end tags after them, so Nested(2) is "<a><a></a></a>".
  std::string text;
  for (int i = 0; i < depth; ++i) text += "<a>";
  for (int i = 0; i < depth; ++i) text += "</a>";
  return text;
}

}  // namespace

TEST(QvhostProjectFile, FilesThatDoNotParseAreRefusedAndLeftUntouched) {
  std::string minimal = kMinimal;
  // Apart from the empty text, each case damages kMinimal in one respect, so a refusal can be
  // traced to that. The version searches include the closing ">" and so pass over version="1.0" in
  // the XML declaration.
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"cut short", minimal.substr(0, minimal.size() / 2)},
      {"other root", ReplaceFirst(minimal, "<QuorvaneHostProject version=\"1\">", "<Project version=\"1\">")},
      {"newer version", ReplaceFirst(minimal, "version=\"1\">", "version=\"2\">")},
      {"mismatched end tag", ReplaceFirst(minimal, "</Filter>", "</File>")},
      {"text content", ReplaceFirst(minimal, "<Files>", "<Files>stray")},
      {"attribute twice", ReplaceFirst(minimal, "Zeta=\"1\"", "Zeta=\"1\" Zeta=\"3\"")},
      {"unknown entity", ReplaceFirst(minimal, "&amp;b", "&nbsp;b")},
      {"not UTF-8", ReplaceFirst(minimal, "Name=\"G\"", "Name=\"\xFF\xFE\"")},
      {"document type", ReplaceFirst(minimal, "<QuorvaneHostProject", "<!DOCTYPE x [<!ENTITY e \"e\">]><QuorvaneHostProject")},
      {"nested too deep", ReplaceFirst(minimal, "<Files>", "<Files>" + Nested(1200))},
      {"no tree", ReplaceFirst(ReplaceFirst(minimal, "<QuorvaneProject>", "<Other>"), "</QuorvaneProject>", "</Other>")},
  };
  for (const Case& c : cases) {
    Workspace ws;
    ws.Write("p.qvproj", c.text);
    // A changing command is used because it would save: if the damaged text were accepted, the
    // file would be rewritten and the comparison below would fail.
    QvhostResult r = ws.Run({"config", "add", "Other", "-p", "p.qvproj"});
    EXPECT_EQ(2, r.exitCode) << c.what << "\n" << r.out << r.err;
    EXPECT_EQ(1, CountLines(r.err, "is not a valid project file")) << c.what << "\n" << r.err;
    EXPECT_EQ(c.text, ws.Read("p.qvproj")) << c.what;
  }
}

TEST(QvhostProjectFile, SavingKeepsElementsAttributesAndValuesInOrder) {
  Workspace ws;
  ws.Write("p.qvproj", kMinimal);
  // The name is passed in the bytes of code page 936; the file must hold it in UTF-8, and config
  // list must print it in the code page again.
  EXPECT_EQ(0, ws.Run({"config", "add", "\xB5\xF7\xCA\xD4", "-p", "p.qvproj"}).exitCode);  // 调试
  std::string saved = ws.Read("p.qvproj");
  // The last text spans two lines, so it checks the order of the two files and the eight blanks of
  // indentation together.
  for (const char* kept : {
           "<Configuration Name=\"Debug\" OldName=\"Debug\" Odd=\"a&amp;b &lt;c&gt; &quot;q&quot;&#9;tab&#10;line\"/>",
           "<Filter Name=\"G\" Zeta=\"1\" Alpha=\"2\">",
           "<File RelativePath=\"b.c\" FileType=\"1\" Output=\"b.o\"/>\n        <File RelativePath=\"a.c\""})
    EXPECT_NE(std::string::npos, saved.find(kept)) << kept << "\n" << saved;
  EXPECT_NE(std::string::npos, saved.find("<Configuration Name=\"\xE8\xB0\x83\xE8\xAF\x95\" OldName=\"\xE8\xB0\x83\xE8\xAF\x95\""));
  QvhostResult list = ws.Run({"config", "list", "-p", "p.qvproj"});
  EXPECT_EQ("* Debug\n  \xB5\xF7\xCA\xD4\n", list.out);
}

TEST(QvhostProjectFile, NothingIsWrittenWhenNothingChanged) {
  Workspace ws;
  // Blank lines and a comment in an unusual place make the text unlike a regularly indented one,
  // so even a save without any change of content would show.
  std::string handWritten = ReplaceFirst(kMinimal, "  <Host", "\n\n    <!-- hand-written -->  <Host");
  ws.Write("p.qvproj", handWritten);
  // All three commands only read the project, and the file is compared once after them.
  EXPECT_EQ(0, ws.Run({"config", "list", "-p", "p.qvproj"}).exitCode);
  EXPECT_EQ(0, ws.Run({"deps", "a.c", "-p", "p.qvproj"}).exitCode);
  EXPECT_EQ(0, ws.Run({"includes", "-p", "p.qvproj"}).exitCode);
  EXPECT_EQ(handWritten, ws.Read("p.qvproj"));
}

TEST(QvhostProjectFile, AFailedSaveKeepsThePreviousFile) {
  Workspace ws;
  ws.Write("p.qvproj", kMinimal);
  // The temporary file cannot be created where a folder of its name stands.
  CreateDirectoryA(ws.Path("p.qvproj.saving").c_str(), nullptr);
  // The add itself is valid, so the failure can only come from saving; it exits with 1, whereas a
  // project that does not parse gives 2.
  QvhostResult r = ws.Run({"config", "add", "Other", "-p", "p.qvproj"});
  EXPECT_EQ(1, r.exitCode) << r.out << r.err;
  EXPECT_EQ(1, CountLines(r.err, "the previous file was kept")) << r.err;
  EXPECT_EQ(kMinimal, ws.Read("p.qvproj"));
}

TEST(QvhostProjectFile, UsageErrorsExitWithTwo) {
  Workspace ws;
  // The workspace is empty, so the last entry, a correct build command, fails for want of a
  // project.
  for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
           {}, {"nosuch"}, {"config"}, {"config", "bogus"}, {"build", "--bogus"}, {"compile"}, {"build"}}) {
    QvhostResult r = ws.Run(args);
    // The first entry has no arguments, and args[0] must not be read for it.
    EXPECT_EQ(2, r.exitCode) << (args.empty() ? "" : args[0]) << r.err;
  }
  // Help succeeds in the same folder, so it must not depend on finding a project.
  EXPECT_EQ(0, ws.Run({"build", "--help"}).exitCode);
}

TEST(QvhostProjectFile, TheTargetClockOfTheDebugSettingsIsKept) {
  Workspace ws;
  ws.Write("p.qvproj", kMinimal);
  // The host adds the configuration first, so that the hand edit below only has to put the CLK
  // attribute into a complete element.
  ASSERT_EQ(0, ws.Run({"config", "add", "Fast", "-p", "p.qvproj"}).exitCode);
  ws.Write("p.qvproj", ReplaceFirst(ws.Read("p.qvproj"), "<Configuration Name=\"Fast\"", "<Configuration CLK=\"72000000\" Name=\"Fast\""));
  QvhostResult r = ws.Run({"debug-info", "--config", "Fast", "-p", "p.qvproj"});
  EXPECT_EQ(0, r.exitCode) << r.out << r.err;
  EXPECT_EQ(1, CountLines(r.out, "  targetClock         72000000")) << r.out;
  // kMinimal starts with TargetClock="0" and the edit set only CLK, so this value was saved by
  // debug-info: the command is not a purely reading one.
  EXPECT_NE(std::string::npos, ws.Read("p.qvproj").find("TargetClock=\"72000000\""));
}

TEST(QvhostProjectFile, AReadOnlyFileIsNeitherReplacedNorChanged) {
  // One command for each kind of change: configuration, file, group and device.
  const std::vector<std::string> changing[] = {
      {"config", "add", "Other"}, {"file", "add", "c.c"}, {"group", "add", "H"}, {"device", "Chip", "--core", "Cortex-M3"}};
  for (const std::vector<std::string>& args : changing) {
    Workspace ws;
    ws.Write("p.qvproj", kMinimal);
    // The source exists, so that file add fails because of the read-only project and not because
    // of a missing file.
    ws.Write("c.c", "int c;\n");
    ASSERT_TRUE(SetFileAttributesA(ws.Path("p.qvproj").c_str(), FILE_ATTRIBUTE_READONLY));
    std::vector<std::string> withProject = args;
    withProject.insert(withProject.end(), {"-p", "p.qvproj"});
    QvhostResult r = ws.Run(withProject);
    EXPECT_EQ(1, r.exitCode) << args[0] << "\n" << r.out << r.err;
    EXPECT_EQ(1, CountLines(r.err, "is read-only")) << args[0] << "\n" << r.err;
    EXPECT_EQ(kMinimal, ws.Read("p.qvproj")) << args[0];
    // The attribute is checked as well as the text, since a save that cleared it or put a new file
    // in place would lose it.
    EXPECT_NE(0u, GetFileAttributesA(ws.Path("p.qvproj").c_str()) & FILE_ATTRIBUTE_READONLY) << args[0];
    // Reading it still works.
    EXPECT_EQ("* Debug\n", ws.Run({"config", "list", "-p", "p.qvproj"}).out) << args[0];
    // Windows does not delete a read-only file, so the attribute is cleared before the workspace
    // goes out of use.
    SetFileAttributesA(ws.Path("p.qvproj").c_str(), FILE_ATTRIBUTE_NORMAL);
  }
}

TEST(QvhostProjectFile, TheTemporaryFileOfAKilledSaveIsRemovedByTheNextCommand) {
  // One command that reads and one that changes: the leftover must go in both cases, not just when
  // a save would reuse its name.
  const std::vector<std::string> commands[] = {{"config", "list"}, {"config", "add", "Other"}};
  for (const std::vector<std::string>& args : commands) {
    Workspace ws;
    ws.Write("p.qvproj", kMinimal);
    ws.Write("p.qvproj.saving", ReplaceFirst(kMinimal, "Debug", "Lost"));  // complete, never renamed
    std::vector<std::string> withProject = args;
    withProject.insert(withProject.end(), {"-p", "p.qvproj"});
    QvhostResult r = ws.Run(withProject);
    EXPECT_EQ(0, r.exitCode) << args[1] << "\n" << r.out << r.err;
    // The leftover is removed rather than taken over, even though it is a complete project file.
    EXPECT_FALSE(ws.Exists("p.qvproj.saving")) << args[1];
    EXPECT_EQ(1, CountLines(ws.Read("p.qvproj"), "<Configuration Name=\"Debug\"")) << args[1];
  }
}

namespace {

// The minimal project with groups nested so that the innermost one is at level (the file's root
// element is level 1, Files level 3).
std::string WithGroupsDownTo(int level) {
  std::string open, close;
  // Level 4 is the first below Files, so level 1000 gives 997 groups and level 3 or less gives
  // none.
  for (int l = 4; l <= level; ++l) {
    open += "<Filter Name=\"g\">";
    close += "</Filter>";
  }
  // The groups go in front of the existing group G, which stays at level 4.
  return ReplaceFirst(kMinimal, "<Files>", "<Files>" + open + close);
}

// blinky.ewp with an empty group nested depth deep at its end.
std::string BlinkyWithGroups(const std::string& blinky, int depth) {
  std::string open, close;
  for (int i = 0; i < depth; ++i) {
    // The group names are numbered, g0, g1 and so on, from the outermost inwards.
    open += "<group><name>g" + std::to_string(i) + "</name>";
    close += "</group>";
  }
  std::string text = blinky;
  // The search runs from the end to find the root's end tag, so the groups become its last
  // children.
  return text.insert(text.rfind("</project>"), open + close + "\n");
}

}  // namespace

TEST(QvhostProjectFile, DeepGroupsAreWrittenAsDeepAsTheyAreReadAndTheTextStaysLinear) {
  Workspace ws;
  std::string deepest = WithGroupsDownTo(1000);
  // Reading and writing must share one depth limit: a file accepted at level 1000 has to be saved
  // with that depth and be readable again.
  ws.Write("p.qvproj", deepest);
  QvhostResult add = ws.Run({"config", "add", "Other", "-p", "p.qvproj"});
  ASSERT_EQ(0, add.exitCode) << add.out << add.err;
  std::string saved = ws.Read("p.qvproj");
  // Each of the ~1000 groups costs two lines, not blanks for every level above it (2 MB).
  EXPECT_GT(200u * 1000, saved.size());
  EXPECT_EQ(0, ws.Run({"config", "list", "-p", "p.qvproj"}).exitCode);

  // One level more is refused even by a command that only reads.
  ws.Write("q.qvproj", WithGroupsDownTo(1001));
  EXPECT_EQ(2, ws.Run({"config", "list", "-p", "q.qvproj"}).exitCode);
}

// The plug-in refuses what the host's file cannot hold, and nothing less: blinky's groups end in
// depth empty groups, Filters at the tree's levels 3 .. depth + 2 (the file's levels 4 .. depth + 3),
// so 997 groups reach the deepest level the file holds and 998 go one past it.
TEST(QvhostProjectFile, AnImportedProjectOpensOrIsNotWritten) {
  struct Case {
    int depth;
    // The pair 997 and 998 pins the limit to a single group; 9000 checks that a depth far past it
    // still ends in an ordinary refusal.
    int importCode;
  } cases[] = {{900, 0}, {997, 0}, {998, 1}, {999, 1}, {9000, 1}};
  for (const Case& c : cases) {
    Workspace ws;
    ws.CopySample("blinky");
    std::string blinky = ws.Read("blinky.ewp");
    std::string name = "deep" + std::to_string(c.depth);
    ws.Write(name + ".ewp", BlinkyWithGroups(blinky, c.depth));
    QvhostResult r = ws.Run({"import", name + ".ewp"});
    EXPECT_EQ(c.importCode, r.exitCode) << c.depth << "\n" << r.out << r.err;
    if (r.exitCode == 0) {
      // Exit code 0 from the import is not enough: the host has to be able to open what was
      // written.
      QvhostResult list = ws.Run({"config", "list", "-p", name + ".qvproj"});
      EXPECT_EQ(0, list.exitCode) << c.depth << "\n" << list.err;
      EXPECT_EQ(1, CountLines(list.out, "Debug")) << c.depth << "\n" << list.out;
      // The bound grows by 200 bytes a group, so 997 groups may add 199400 bytes to the size of
      // the sample; indentation growing with depth would go far beyond that.
      EXPECT_GT(blinky.size() + 200u * c.depth, ws.Read(name + ".qvproj").size()) << c.depth;
    } else {
      EXPECT_EQ(1, CountLines(r.out, CorruptProjectText())) << c.depth << "\n" << r.out;
      // A refused import leaves neither a project file nor the folders of the sample's two
      // configurations.
      EXPECT_FALSE(ws.Exists(name + ".qvproj")) << c.depth;
      EXPECT_FALSE(ws.Exists("Debug")) << c.depth;
      EXPECT_FALSE(ws.Exists("Release")) << c.depth;
    }
  }
}

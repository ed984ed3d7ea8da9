// Path utilities that need no toolkit root: relative paths, absolute and existence tests, splitting
// and joining, full paths, the project file and the module's own directories.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "support/TempDir.h"
#include "toolchain/PathMacros.h"
#include "toolchain/Paths.h"

namespace {

// Expected lists with several elements are put in parentheses below, because the preprocessor
// would otherwise split the macro arguments at the commas inside the braces.
typedef std::vector<std::string> List;

// Each base ends in a backslash. Folder names are compared whole and without regard to case, while
// the result keeps the case of the path: C:\Px is no child of C:\P\, and c:\p\SRC\a.c gives
// SRC\a.c. Paths on different drives have no relative form.
TEST(MakeRelativePath, Cases) {
  struct Case {
    const char* path;
    const char* base;
    bool ok;
    const char* relative;
  } cases[] = {
      {"C:\\P\\src\\a.c", "C:\\P\\", true, "src\\a.c"},
      {"C:\\Other\\x.c", "C:\\P\\", true, "..\\Other\\x.c"},
      {"C:\\P", "C:\\P\\", true, ""},
      {"C:\\P", "C:\\P\\q\\", true, "..\\"},
      {"C:\\Px\\a.c", "C:\\P\\", true, "..\\Px\\a.c"},
      {"c:\\p\\SRC\\a.c", "C:\\P\\", true, "SRC\\a.c"},
      {"D:\\work\\lib\\y.c", "D:\\work\\p\\", true, "..\\lib\\y.c"},
      {"D:\\P\\a.c", "C:\\P\\", false, "unchanged"},
      {"C:", "C:\\P\\", false, "unchanged"},
      {"", "C:\\P\\", false, "unchanged"},
      // Double-byte names: second bytes "\" (錦, 乗) and ASCII letters (丄 "A", 乤 "a").
      {"C:\\P\\錦\\a.c", "C:\\P\\錦\\", true, "a.c"},
      {"C:\\P\\錦.c", "C:\\P\\乗\\", true, "..\\錦.c"},
      {"C:\\錦x.c", "C:\\錦\\", true, "..\\錦x.c"},
      {"c:\\p\\乤\\a.c", "C:\\P\\丄\\", true, "..\\乤\\a.c"},
      {"C:\\P\\乤\\a.c", "C:\\P\\乤\\", true, "a.c"},
  };
  for (const Case& c : cases) {
    // The starting text shows that a failed call leaves the output alone, while a successful one
    // may set it to empty, as for C:\P against C:\P\.
    std::string relative = "unchanged";
    EXPECT_EQ(MakeRelativePath(c.path, c.base, &relative), c.ok) << c.path;
    EXPECT_EQ(relative, c.relative) << c.path;
  }
}

// A leading separator or a colon in second place is enough, so even C:x counts as absolute, but
// .C:\x does not.
TEST(IsAbsolutePath, Cases) {
  struct Case {
    const char* path;
    bool absolute;
  } cases[] = {{"", false},    {".\\x", false}, {"..\\x", false}, {"x\\y", false}, {"\\x", true},
               {"/x", true},   {"C:x", true},   {"C:\\x", true},  {".C:\\x", false}};
  for (const Case& c : cases) EXPECT_EQ(IsAbsolutePath(c.path), c.absolute) << c.path;
}

// The directory keeps its separator, so directory plus name gives the path back. A plain byte
// search for the last "\" would cut 錦 in half.
TEST(SplitPath, AfterTheLastSeparatorOfEitherKind) {
  struct Case {
    const char* path;
    const char* directory;
    const char* name;
  } cases[] = {{"C:\\a\\b.c", "C:\\a\\", "b.c"}, {"a/b\\c", "a/b\\", "c"}, {"a\\b/c", "a\\b/", "c"},
               {"x.c", "", "x.c"},              {"C:\\a\\", "C:\\a\\", ""}, {"", "", ""},
               {"C:\\錦", "C:\\", "錦"},         {"乗\\東", "乗\\", "東"},    {"錦", "", "錦"}};
  for (const Case& c : cases) {
    // The "?" values prove that both outputs are written, even when the part is empty.
    std::string directory = "?", name = "?";
    SplitPath(c.path, &directory, &name);
    EXPECT_EQ(directory, c.directory) << c.path;
    EXPECT_EQ(name, c.name) << c.path;
  }
}

// Dots in folder names do not count: C:\a.b\c has no extension. A name ending in a dot also gives
// an empty one, so the two cases look alike to callers.
TEST(SplitFileName, AtTheLastDotOfTheName) {
  struct Case {
    const char* path;
    const char* base;
    const char* extension;
  } cases[] = {{"C:\\a.b\\c.tar.gz", "c.tar", "gz"}, {"C:\\a.b\\c", "c", ""}, {"x.", "x", ""},
               {".h", "", "h"},                       {"main.c", "main", "c"},
               {"C:\\P\\錦.c", "錦", "c"},            {"C:\\乗.d\\億", "億", ""}};
  for (const Case& c : cases) {
    std::string base = "?", extension = "?";
    SplitFileName(c.path, &base, &extension);
    EXPECT_EQ(base, c.base) << c.path;
    EXPECT_EQ(extension, c.extension) << c.path;
  }
}

// The separator is one whole string, so with "--" the single dash of "c-" stays. An empty
// separator leaves the text in one piece.
TEST(SplitList, NonEmptyPiecesBetweenSeparators) {
  EXPECT_EQ(SplitList(";a;;b;", ";"), (List{"a", "b"}));
  EXPECT_EQ(SplitList("a--b----c-", "--"), (List{"a", "b", "c-"}));
  EXPECT_EQ(SplitList("", ";"), List{});
  EXPECT_EQ(SplitList(";;;", ";"), List{});
  EXPECT_EQ(SplitList("abc", ""), List{"abc"});
  EXPECT_EQ(SplitList("東;錦", ";"), (List{"東", "錦"}));
  EXPECT_EQ(SplitList("錦\\乗", "\\"), (List{"錦", "乗"}));
}

// Unlike in SplitList, each character of the second argument is a separator by itself.
TEST(SplitAtAny, RunsOfNonSeparators) {
  EXPECT_EQ(SplitAtAny("  a \t bc  ", " \t"), (List{"a", "bc"}));
  EXPECT_EQ(SplitAtAny("a;b c", "; "), (List{"a", "b", "c"}));
  EXPECT_EQ(SplitAtAny("", " "), List{});
  EXPECT_EQ(SplitAtAny("   ", " "), List{});
}

// An empty last element leaves a trailing separator, "a;b;", but a list holding just one empty
// element gives empty text.
TEST(JoinList, EmptyElementsDropOutExceptTheLast) {
  EXPECT_EQ(JoinList({"a", "", "b"}, ";"), "a;b");
  EXPECT_EQ(JoinList({"a", "b", ""}, ";"), "a;b;");
  EXPECT_EQ(JoinList({"", "a"}, " "), "a");
  EXPECT_EQ(JoinList({"a"}, ";"), "a");
  EXPECT_EQ(JoinList({}, ";"), "");
  EXPECT_EQ(JoinList({""}, ";"), "");
}

TEST(FullPath, NormalisesAndLimitsTheLength) {
  EXPECT_EQ(FullPath("C:\\a\\..\\b\\.\\c.c"), "C:\\b\\c.c");
  EXPECT_EQ(FullPath(""), "");
  // Three characters of root plus 256 make 259, which with the terminating null fills MAX_PATH
  // (260). One more character gives an empty result.
  std::string fits = "C:\\" + std::string(256, 'x');  // 259 characters
  EXPECT_EQ(FullPath(fits), fits);
  EXPECT_EQ(FullPath(fits + "y"), "");
}

// Normalising before upper-casing lets different spellings of one file meet in one key.
TEST(DependencyKey, FullPathUpperCased) {
  EXPECT_EQ(DependencyKey(std::string("c:\\p\\src\\..\\a.c")), "C:\\P\\A.C");
  EXPECT_EQ(DependencyKey(std::string()), "");
  // Only single-byte letters change: 乤 (second byte "a") stays 乤 and does not become 丄.
  EXPECT_EQ(DependencyKey(std::string("c:\\p\\乤.c")), "C:\\P\\乤.C");
  // Upper-casing byte by byte would turn 乤 into 丄 and give two files the same key.
  EXPECT_NE(DependencyKey(std::string("C:\\P\\丄.c")), DependencyKey(std::string("C:\\P\\乤.c")));
}

// Only a drive letter exempts a path from joining. \x.c, absolute for IsAbsolutePath, is still
// placed under the project, without a doubled backslash.
TEST(JoinProjectPath, DriveLetterPathsStayOthersJoin) {
  EXPECT_EQ(JoinProjectPath("C:\\P\\", "C:\\x.c"), "C:\\x.c");
  EXPECT_EQ(JoinProjectPath("C:\\P\\", "D:x.c"), "D:x.c");
  EXPECT_EQ(JoinProjectPath("C:\\P\\", "src\\x.c"), "C:\\P\\src\\x.c");
  EXPECT_EQ(JoinProjectPath("C:\\P\\", "..\\x.c"), "C:\\x.c");
  EXPECT_EQ(JoinProjectPath("C:\\P\\", "\\x.c"), "C:\\P\\x.c");
}

// Each SetProjectFile call replaces path, directory and title together. The title loses only its
// last extension, and null clears all three.
TEST(ProjectFile, DirectoryAndTitle) {
  SetProjectFile("D:\\work\\p\\demo.v1.uvproj");
  EXPECT_EQ(ProjectPath(), "D:\\work\\p\\demo.v1.uvproj");
  EXPECT_EQ(ProjectDirectory(), "D:\\work\\p\\");
  EXPECT_EQ(ProjectTitle(), "demo.v1");
  SetProjectFile("D:\\work\\錦\\乗.uvproj");
  EXPECT_EQ(ProjectDirectory(), "D:\\work\\錦\\");
  EXPECT_EQ(ProjectTitle(), "乗");
  SetProjectFile("demo");
  EXPECT_EQ(ProjectDirectory(), "");
  EXPECT_EQ(ProjectTitle(), "demo");
  SetProjectFile(nullptr);
  EXPECT_EQ(ProjectPath(), "");
  EXPECT_EQ(ProjectDirectory(), "");
  EXPECT_EQ(ProjectTitle(), "");
}

// A path outside the project comes back as given, not with "..\" as from MakeRelativePath.
// C:\P\x\..\b.h is normalised first and so counts as inside.
TEST(ProjectRelativePath, OnlyAbsolutePathsUnderTheProject) {
  SetProjectFile("C:\\P\\p.uvproj");
  struct Case {
    const char* path;
    const char* result;
  } cases[] = {{"C:\\P\\src\\a.h", "src\\a.h"}, {"c:\\p\\SRC\\a.h", "SRC\\a.h"},
               {"C:\\P\\x\\..\\b.h", "b.h"},     {"C:\\Q\\a.h", "C:\\Q\\a.h"},
               {"src\\a.h", "src\\a.h"},         {"C:\\Px\\a.h", "C:\\Px\\a.h"}};
  for (const Case& c : cases) EXPECT_EQ(ProjectRelativePath(c.path), c.result) << c.path;
  SetProjectFile("C:\\乤\\p.uvproj");
  EXPECT_EQ(ProjectRelativePath("C:\\乤\\錦\\a.h"), "錦\\a.h");
  EXPECT_EQ(ProjectRelativePath("C:\\丄\\a.h"), "C:\\丄\\a.h");
}

TEST(ExistenceTests, FilesDirectoriesAndMissingPaths) {
  TempDir dir;
  std::string file = dir.Write("a.c", "int x;");
  CreateDirectoryA((dir / "sub").c_str(), nullptr);
  EXPECT_TRUE(FileExists(file));
  EXPECT_FALSE(FileExists(dir / "sub"));
  EXPECT_FALSE(FileExists(dir / "missing.c"));
  EXPECT_EQ(ResolveExistingPath(file), file);
  EXPECT_EQ(ResolveExistingPath(dir / "sub"), dir / "sub");
  EXPECT_EQ(ResolveExistingPath(dir / "missing.c"), "");
  EXPECT_EQ(ResolveExistingPath(dir / "sub\\..\\a.c"), file);

  // A relative path is never an existing file, even where one exists against the current folder.
  char previous[MAX_PATH];
  // The current folder belongs to the whole process, so it is saved here and restored below,
  // before TempDir removes the folder; Windows does not let go of a folder that is some process's
  // current one.
  GetCurrentDirectoryA(MAX_PATH, previous);
  SetCurrentDirectoryA(dir.path().c_str());
  EXPECT_FALSE(FileExists("a.c"));
  EXPECT_EQ(ResolveExistingPath("a.c"), file);
  SetCurrentDirectoryA(previous);

  // p.uvproj is never created; only its folder matters for expanding $PROJ_DIR$.
  SetProjectFile((dir / "p.uvproj").c_str());
  EXPECT_EQ(ResolveExistingPath("$PROJ_DIR$a.c"), file);
  EXPECT_EQ(ResolveExistingPath("$PROJ_DIR$b.c"), "");
}

// Both directories come without a closing backslash, unlike ProjectDirectory.
TEST(ModuleDirectories, TheRunningFileAndItsParent) {
  char file[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, file, MAX_PATH);
  std::string path(file, n);
  std::string module = path.substr(0, path.rfind('\\'));
  EXPECT_EQ(ModuleDirectory(), module);
  EXPECT_EQ(HostDirectory(), module.substr(0, module.rfind('\\')));
}

// The macros against folders given to them: no toolkit needs to be found for this.
TEST(PathMacros, TheGivenFoldersStandBehindTheMacros) {
  const std::string root = "C:\\EW\\", project = "D:\\work\\p\\";
  EXPECT_EQ(ExpandPathMacros("$TOOLKIT_DIR$\\inc", root, project), "C:\\EW\\\\ARM\\inc");
  EXPECT_EQ(ExpandPathMacros("$EW_DIR$common", root, project), "C:\\EW\\common");
  EXPECT_EQ(ExpandPathMacros("$PROJ_DIR$a.c", root, project), "D:\\work\\p\\a.c");
  EXPECT_EQ(ExpandPathMacros("$PROJ_DIR$a.c", root, "E:\\q\\"), "E:\\q\\a.c");
  EXPECT_EQ(CollapsePathMacros("C:\\EW\\ARM\\inc", root, project), "$TOOLKIT_DIR$\\inc");
  EXPECT_EQ(CollapsePathMacros("D:\\work\\p\\a.c", root, project), "$PROJ_DIR$a.c");
  EXPECT_EQ(CollapsePathMacros("C:\\EW\\ARM\\inc", "", project), "C:\\EW\\ARM\\inc");
}

// With no toolkit root, $EW_DIR$ expands to nothing.
TEST(PathMacros, WithoutAToolkitRootOnlyTheProjectCounts) {
  SetProjectFile("D:\\work\\p\\p.uvproj");
  EXPECT_EQ(CollapsePathMacros("ARM\\inc"), "ARM\\inc");
  EXPECT_EQ(CollapsePathMacros("D:\\work\\p\\a.c"), "$PROJ_DIR$a.c");
  EXPECT_EQ(CollapsePathMacros("C:\\EW\\ARM\\inc"), "C:\\EW\\ARM\\inc");
  EXPECT_EQ(ExpandPathMacros("$EW_DIR$common"), "common");
  EXPECT_EQ(ExpandPathMacros("$PROJ_DIR$a.c"), "D:\\work\\p\\a.c");
  SetProjectFile("D:\\work\\乗\\p.uvproj");
  EXPECT_EQ(CollapsePathMacros("D:\\work\\乗\\錦\\a.c"), "$PROJ_DIR$錦\\a.c");
  // A sibling folder on the project's drive is still collapsed, through "..\"; the path on C:
  // above stays whole.
  EXPECT_EQ(CollapsePathMacros("D:\\work\\錦\\a.c"), "$PROJ_DIR$..\\錦\\a.c");
  EXPECT_EQ(ExpandPathMacros("$PROJ_DIR$錦\\a.c"), "D:\\work\\乗\\錦\\a.c");
}

// The number is signed, and an empty name keeps its comma.
TEST(FormatNameNumber, BracketedNameAndNumber) {
  EXPECT_EQ(FormatNameNumber("Debug", 3), "[Debug, 3]");
  EXPECT_EQ(FormatNameNumber("", -12), "[, -12]");
}

}  // namespace

// Toolchain detection through the staged preferences library and the real registry: profile tool
// directories first, then IAR's install location, which is remembered in the profile.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "InstallKeys.h"
#include "ToolchainTestSupport.h"
#include "toolchain/Toolchain.h"

namespace {

// Drives the search for a complete tool directory: the profile's directories are tried in order,
// then the install path from the registry with ARM\bin added, and a registry hit is written back
// to the profile. The result is one shared location that stays found until DetectToolchain
// searches again, so tests that begin with CheckToolDirectory or EnsureToolchain need it not found
// yet. InstallKeys hides the machine's own install paths before the body runs. Some tests also use
// C:\IAR and the current directory, so they must not run beside others that touch these.
class Detection : public ::testing::Test {
 protected:
  void SetUp() override { UseStagedPreferences(dir); }
  TempDir dir;
  InstallKeys keys;
};

TEST_F(Detection, SecondProfileDirectoryWinsWhenTheFirstIsIncomplete) {
  // Lacks iarchive.exe, so the search has to go on to the second directory.
  std::string first = MakeToolDirectory(dir / "A\\ARM\\bin", {"iccarm.exe", "iasmarm.exe", "ilinkarm.exe"});
  std::string second = MakeToolDirectory(dir / "B\\ARM\\bin");
  std::string stored = "IAR ARM|h|lib|inc|" + first + "??" + second + "?|t|*";
  WriteStoredProfiles(stored);

  DetectToolchain("IAR ARM");
  const ToolchainLocation& location = Toolchain();
  ASSERT_TRUE(location.found);
  EXPECT_EQ(location.toolDirectory, second + "\\");
  EXPECT_EQ(location.toolkitRoot, dir / "B\\");
  EXPECT_EQ(location.compilerPath, second + "\\iccarm.exe");
  EXPECT_EQ(location.assemblerPath, second + "\\iasmarm.exe");
  EXPECT_EQ(location.linkerPath, second + "\\ilinkarm.exe");
  EXPECT_EQ(location.librarianPath, second + "\\iarchive.exe");
  EXPECT_EQ(StoredProfiles(), stored);  // not rewritten
}

TEST_F(Detection, EachOfTheFourToolsIsRequired) {
  const char* tools[] = {"iccarm.exe", "iasmarm.exe", "ilinkarm.exe", "iarchive.exe"};
  for (const char* missing : tools) {
    std::string directory = dir / (std::string("without-") + missing);
    // Comparing the pointers is enough here, because missing is copied from the same array. Each
    // round makes a directory with the other three tools.
    for (const char* tool : tools)
      if (tool != missing) MakeToolDirectory(directory, {tool});
    EXPECT_FALSE(CheckToolDirectory(directory)) << missing;
  }
  // A failed check must leave no partial result, even though three of the four files were there.
  EXPECT_FALSE(Toolchain().found);
  EXPECT_EQ(Toolchain().toolDirectory, "");
  EXPECT_EQ(Toolchain().compilerPath, "");
}

TEST_F(Detection, ToolkitRootIsTheToolDirectoryLessArmBin) {
  // Remembers whether the folder was there before the test, so that cleaning up does not delete an
  // existing one.
  bool existed = GetFileAttributesA("C:\\IAR") != INVALID_FILE_ATTRIBUTES;
  MakeToolDirectory("C:\\IAR\\ARM\\bin");
  // A relative directory is taken against the current directory.
  char previous[MAX_PATH];
  GetCurrentDirectoryA(MAX_PATH, previous);
  SetCurrentDirectoryA("C:\\IAR");
  bool found = CheckToolDirectory("ARM\\bin");
  // The current directory and C:\IAR are put back before ASSERT_TRUE, which leaves the test at
  // once when it fails.
  SetCurrentDirectoryA(previous);
  if (!existed) RemoveTree("C:\\IAR\\");
  ASSERT_TRUE(found);
  EXPECT_EQ(Toolchain().toolDirectory, "C:\\IAR\\ARM\\bin\\");
  EXPECT_EQ(Toolchain().toolkitRoot, "C:\\IAR\\");
  EXPECT_EQ(Toolchain().compilerPath, "C:\\IAR\\ARM\\bin\\iccarm.exe");
  // Once found, later checks return at once.
  EXPECT_TRUE(CheckToolDirectory(dir / "nothing-here"));
  EXPECT_EQ(Toolchain().toolkitRoot, "C:\\IAR\\");
}

// Location2 wins when present, unless Location1 contains "IAR Systems" in exactly that case. An
// empty Location2 still counts as present and hides C:\Kit. A backslash is added in every row, so
// no path at all reads as "\".
TEST_F(Detection, InstallPathCases) {
  struct Case {
    const char* location1;  // null: absent
    const char* location2;
    const char* result;
  } cases[] = {
      {nullptr, nullptr, "\\"},
      {"C:\\Kit", nullptr, "C:\\Kit\\"},
      {"C:\\Kit", "D:\\Other", "D:\\Other\\"},
      {"C:\\IAR Systems\\EW", "D:\\Other", "C:\\IAR Systems\\EW\\"},
      {"C:\\iar systems\\EW", "D:\\Other", "D:\\Other\\"},
      {nullptr, "D:\\Other", "D:\\Other\\"},
      {"C:\\Kit", "", "\\"},
  };
  for (const Case& c : cases) {
    // Clears both values first, so that a null in the table really means absent and nothing stays
    // from the row before.
    InstallKeys::Remove(0);
    InstallKeys::Remove(1);
    if (c.location1) InstallKeys::Set(0, c.location1);
    if (c.location2) InstallKeys::Set(1, c.location2);
    EXPECT_EQ(ReadInstallPath(), c.result) << (c.location1 ? c.location1 : "-") << " / "
                                           << (c.location2 ? c.location2 : "-");
  }
  // A value longer than the 275 characters the read takes counts as missing.
  InstallKeys::Remove(1);
  // "C:\" is 3 characters, so 273 more make 276, one too many, and 272 more make the 275 that are
  // still read.
  InstallKeys::Set(0, "C:\\" + std::string(273, 'x'));  // 276 characters
  EXPECT_EQ(ReadInstallPath(), "\\");
  InstallKeys::Set(0, "C:\\" + std::string(272, 'x'));  // 275 characters
  EXPECT_EQ(ReadInstallPath(), "C:\\" + std::string(272, 'x') + "\\");
}

TEST_F(Detection, RegistryFallbackIsWrittenBackIntoTheProfile) {
  std::string kit = dir / "Kit";  // no "IAR Systems" in it, and no Location2
  MakeToolDirectory(kit + "\\ARM\\bin");
  InstallKeys::Set(0, kit);
  WriteStoredProfiles("");

  DetectToolchain("IAR ARM");
  ASSERT_TRUE(Toolchain().found);
  EXPECT_EQ(Toolchain().toolDirectory, kit + "\\ARM\\bin\\");
  EXPECT_EQ(Toolchain().toolkitRoot, kit + "\\");
  // The profile gets the directory without the final backslash that toolDirectory has, and with a
  // closing '?', which reads back as ';'.
  EXPECT_EQ(StoredProfiles(), "IAR ARM||||" + kit + "\\ARM\\bin?||*");
  EXPECT_EQ(GetProfileField("IAR ARM", kProfileToolDirs), kit + "\\ARM\\bin;");
}

TEST_F(Detection, RegistryFallbackReplacesTheToolDirectoriesOfEveryRecordOfTheName) {
  std::string kit = dir / "Kit";
  MakeToolDirectory(kit + "\\ARM\\bin");
  InstallKeys::Set(0, kit);
  // The directory stored for P does not exist, so the search falls through to the registry. The
  // new entry takes its place in both P records instead of being added after it, and Q keeps "q".
  WriteStoredProfiles("P|a|b|c|" + (dir / "gone") + "?|f|*Q||||q||*P|||||*");

  DetectToolchain("P");
  ASSERT_TRUE(Toolchain().found);
  std::string entry = kit + "\\ARM\\bin?";
  EXPECT_EQ(StoredProfiles(), "P|a|b|c|" + entry + "|f|*Q||||q||*P||||" + entry + "||*");
}

TEST_F(Detection, NothingFoundLeavesTheProfileAlone) {
  WriteStoredProfiles("P||||" + (dir / "gone") + "?||*");
  DetectToolchain("P");
  EXPECT_FALSE(Toolchain().found);
  EXPECT_FALSE(EnsureToolchain());
  EXPECT_EQ(StoredProfiles(), "P||||" + (dir / "gone") + "?||*");
}

TEST_F(Detection, EnsureToolchainUsesTheEmptyNameAndTheDefaultRecord) {
  std::string kit = dir / "Kit";
  MakeToolDirectory(kit + "\\ARM\\bin");
  InstallKeys::Set(0, kit);

  // A list without a "default" record is written back unchanged.
  WriteStoredProfiles("A||||||*");
  // The empty name reads the first record, A, which has no directories, so the registry supplies
  // the kit. Writing back looks for "default", finds none and leaves the list alone; A has all six
  // fields already, so even the text stays the same.
  ASSERT_TRUE(EnsureToolchain());
  EXPECT_EQ(StoredProfiles(), "A||||||*");

  // An empty list gets a "default" record.
  WriteStoredProfiles("");
  // EnsureToolchain would return at once here because the kit is already found; DetectToolchain
  // starts over and reaches the write.
  DetectToolchain("");
  ASSERT_TRUE(Toolchain().found);
  EXPECT_EQ(StoredProfiles(), "default||||" + kit + "\\ARM\\bin?||*");
}

TEST_F(Detection, EnsureToolchainNeverSearchesAgainOnceFound) {
  std::string tools = MakeToolDirectory(dir / "T\\ARM\\bin");
  // The first record's name is empty, so the empty name matches it exactly and X is not tried.
  WriteStoredProfiles("|||||*X||||" + tools + "?||*");
  ASSERT_FALSE(Toolchain().found);
  // The empty name takes the record named "" here, which has no tool directories.
  EXPECT_FALSE(EnsureToolchain());
  WriteStoredProfiles("X||||" + tools + "?||*");
  ASSERT_TRUE(EnsureToolchain());  // no record named "": the first one
  RemoveTree(dir / "T\\");
  // Still true with the files gone: the remembered result is not checked against the disk.
  EXPECT_TRUE(EnsureToolchain());
  EXPECT_EQ(Toolchain().toolDirectory, tools + "\\");
  // DetectToolchain searches again.
  DetectToolchain("X");
  EXPECT_FALSE(Toolchain().found);
}

TEST_F(Detection, WithoutThePreferencesLibraryTheRegistryAlone) {
  // Replaces the path from SetUp with one where no library exists, so there is no profile to read
  // or to write back to.
  SetPreferencesLibraryPath(dir / "opt\\Halvern.dll");
  std::string kit = dir / "Kit";
  MakeToolDirectory(kit + "\\ARM\\bin");
  InstallKeys::Set(0, kit);
  DetectToolchain("IAR ARM");
  ASSERT_TRUE(Toolchain().found);
  EXPECT_EQ(Toolchain().toolkitRoot, kit + "\\");
  EXPECT_EQ(Preferences(), nullptr);
}

}  // namespace

// Toolchain profiles: the record text form, and reading and writing them through the staged
// preferences library over a store file of the test's own.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "ToolchainTestSupport.h"
#include "toolchain/Paths.h"
#include "toolchain/ProfileRecords.h"
#include "toolchain/ProfileWriter.h"
#include "toolchain/Toolchain.h"

namespace {

// Pins the stored text, where '|' separates fields and '*' separates records, and then the
// functions that look a record up by name and read or replace one of its fields. The fixture tests
// seed raw text with WriteStoredProfiles, act through GetProfileField, SetProfileField or
// RecordProfileToolDirectory, and compare the raw text again. Inside a field '?' is the stored
// form of the ';' that a read returns, while a write stores its text as given. The last tests move
// the library path itself, which is shared by the whole process, so it is set before anything uses
// the library.
TEST(ProfileRecords, ParseCases) {
  typedef std::vector<ToolchainProfile> Records;
  // Builds an expected record from its leading fields; the rest stay as a new record has them, so
  // R({"a", "b"}) stands for two values and four empty fields. The index is not checked, so pass
  // six fields at most.
  auto R = [](std::initializer_list<const char*> fields) {
    ToolchainProfile r;
    size_t i = 0;
    for (const char* f : fields) r[i++] = f;
    return r;
  };
  struct Case {
    const char* text;
    Records records;
  } cases[] = {
      {"", {}},
      {"a|b|c|d|e|f|*", {R({"a", "b", "c", "d", "e", "f"})}},
      {"a|b|*", {R({"a", "b"})}},                            // padded
      {"a|b|c|d|e|f|g|h|*", {R({"a", "b", "c", "d", "e", "f"})}},  // extras ignored
      {"**", {R({}), R({})}},                                // empty pieces between separators count
      {"a|*b", {R({"a"}), R({"b"})}},                        // a last piece counts when not empty
      {"|x||*", {R({"", "x", ""})}},
      {"東|C:\\億|*", {R({"東", "C:\\億"})}},                 // second bytes 0x7C are no separators
  };
  for (const Case& c : cases) EXPECT_EQ(ParseProfiles(c.text), c.records) << c.text;
}

// Reading accepts short records but writing pads them: "a|b|*" comes back as "a|b|||||*", with six
// '|'. The text may therefore change on a round trip while the parsed records stay equal.
TEST(ProfileRecords, SerialiseWritesSixFieldsPerRecord) {
  std::vector<ToolchainProfile> records = ParseProfiles("a|b|*x|*");
  EXPECT_EQ(SerializeProfiles(records), "a|b|||||*x||||||*");
  EXPECT_EQ(ParseProfiles(SerializeProfiles(records)), records);
  EXPECT_EQ(SerializeProfiles({}), "");
}

// GoogleTest builds a new fixture for each test, so the store file begins without a value.
// MissingValueOrNoRecordsReadEmpty depends on that.
class Profiles : public ::testing::Test {
 protected:
  void SetUp() override { storeFile = UseStagedPreferences(dir); }
  TempDir dir;
  std::string storeFile;
};

TEST_F(Profiles, KindsReadTheirFieldsWithSeparatorsRestored) {
  // Counting from the name as field 0, the linker inputs are field 2, the include directories
  // field 3 and the tool directories field 4.
  WriteStoredProfiles("default|host|lib\\a.a?lib\\b.a|C:\\inc1?C:\\inc2|C:\\t\\bin?|more|*");
  EXPECT_EQ(GetProfileField("default", kProfileIncludeDirs), "C:\\inc1;C:\\inc2");
  EXPECT_EQ(GetProfileField("default", kProfileToolDirs), "C:\\t\\bin;");
  EXPECT_EQ(GetProfileField("default", kProfileLinkerInputs), "lib\\a.a;lib\\b.a");
  // A kind is not a field position: kind 3 reads empty although field 3 of this record holds the
  // include directories.
  EXPECT_EQ(GetProfileField("default", 3), "");
  EXPECT_EQ(GetProfileField("default", -1), "");

  WriteStoredProfiles("default||||C:\\t\\bin?||*");
  EXPECT_EQ(GetProfileField("default", kProfileLinkerInputs), "");
}

// Names are compared with case, so "second" skips "Second" and reads "three". "SECOND" and the
// empty name match nothing and fall back to the first record. SetProfileField has no such
// fallback.
TEST_F(Profiles, LookupTakesTheExactNameElseTheFirstRecord) {
  WriteStoredProfiles("first||||one|||*Second||||two||*second||||three||*");
  EXPECT_EQ(GetProfileField("second", kProfileToolDirs), "three");
  EXPECT_EQ(GetProfileField("Second", kProfileToolDirs), "two");
  EXPECT_EQ(GetProfileField("SECOND", kProfileToolDirs), "one");
  EXPECT_EQ(GetProfileField("", kProfileToolDirs), "one");
}

// A missing value and an empty one read alike but differ for writing: with no value
// SetProfileField fails and creates nothing, while on an empty list it adds a record.
TEST_F(Profiles, MissingValueOrNoRecordsReadEmpty) {
  std::string text;
  EXPECT_FALSE(ReadStoredProfiles(&text));
  EXPECT_EQ(GetProfileField("default", kProfileToolDirs), "");
  EXPECT_FALSE(SetProfileField("default", "x", kProfileToolDirs));
  EXPECT_FALSE(ReadStoredProfiles(&text));  // nothing was created

  WriteStoredProfiles("");
  EXPECT_EQ(GetProfileField("default", kProfileIncludeDirs), "");
}

// Both P records change and Q stays as it is. The text "v?w;" is stored unaltered, so a write does
// not turn ';' into '?'.
TEST_F(Profiles, SetWritesTheKindsFieldOnEveryRecordOfTheName) {
  WriteStoredProfiles("P|1|2|3|4|5|*Q|a|b|c|d|e|*P|||||x|*");
  struct Case {
    int kind;
    const char* stored;
  } cases[] = {
      {kProfileIncludeDirs, "P|1|2|v?w;|4|5|*Q|a|b|c|d|e|*P|||v?w;||x|*"},
      {kProfileLinkerInputs, "P|1|v?w;|3|4|5|*Q|a|b|c|d|e|*P||v?w;|||x|*"},
      {kProfileToolDirs, "P|1|2|3|v?w;|5|*Q|a|b|c|d|e|*P||||v?w;|x|*"},
      {kProfileField1, "P|v?w;|2|3|4|5|*Q|a|b|c|d|e|*P|v?w;||||x|*"},
      {kProfileField5, "P|1|2|3|4|v?w;|*Q|a|b|c|d|e|*P|||||v?w;|*"},
  };
  for (const Case& c : cases) {
    // Seeds the list again for each case, since the previous case's value would otherwise still be
    // in the records.
    WriteStoredProfiles("P|1|2|3|4|5|*Q|a|b|c|d|e|*P|||||x|*");
    EXPECT_TRUE(SetProfileField("P", "v?w;", c.kind)) << c.kind;
    EXPECT_EQ(StoredProfiles(), c.stored) << c.kind;
  }
}

TEST_F(Profiles, SetOnAnEmptyListCreatesTheRecordAndEmptyNameMeansDefault) {
  WriteStoredProfiles("");
  EXPECT_TRUE(SetProfileField("", "C:\\t?", kProfileToolDirs));
  EXPECT_EQ(StoredProfiles(), "default||||C:\\t?||*");
  // The empty name now finds the "default" record made by the first call, so the include field is
  // filled in beside the tool directories and no second record appears.
  EXPECT_TRUE(SetProfileField("", "inc", kProfileIncludeDirs));
  EXPECT_EQ(StoredProfiles(), "default|||inc|C:\\t?||*");
}

// True means the list was written, not that the name was found. The records stay equal but the
// text is normalised: "A|x|*" becomes "A|x|||||*".
TEST_F(Profiles, SetWithoutAMatchingRecordRewritesTheListUnchanged) {
  WriteStoredProfiles("A|x|*B|||||y|*");
  EXPECT_TRUE(SetProfileField("C", "z", kProfileToolDirs));
  EXPECT_EQ(StoredProfiles(), "A|x|||||*B|||||y|*");
  // An unknown kind matters only when a record matches.
  EXPECT_TRUE(SetProfileField("C", "z", 9));
}

TEST_F(Profiles, UnknownKindOnAMatchingRecordWritesNothing) {
  WriteStoredProfiles("A|x|*");
  EXPECT_FALSE(SetProfileField("A", "z", 5));
  EXPECT_FALSE(SetProfileField("A", "z", -1));
  // The short form proves that nothing was written, because a rewrite would have padded it to
  // "A|x|||||*".
  EXPECT_EQ(StoredProfiles(), "A|x|*");
}

TEST_F(Profiles, ValuesSurviveUnloadingTheLibrary) {
  // Holds an equals sign, brackets, a backslash sequence and a line break, which a text store
  // could take for its own syntax. The record is short too, and must come back unpadded because
  // the raw client does not parse it.
  const std::string text = "odd=name|[sec]\\x41\r\n|C:\\inc|||*";
  WriteStoredProfiles(text);  // the client loads, writes, saves and frees the library
  // With the library out of the process, the next read has to load it again and take the text from
  // the file. Were it still loaded, a value held in memory could pass the test.
  ASSERT_EQ(GetModuleHandleA(StagedPreferencesLibrary().c_str()), nullptr);
  EXPECT_EQ(StoredProfiles(), text);
  // A fresh store file is the whole story: nothing of it stays only in memory.
  std::string saved = ReadFileText(storeFile);
  EXPECT_NE(saved.find("IarArm"), std::string::npos);
  // The temporary name carries this process's id, because the library runs inside the test. No
  // such file may remain after a save.
  EXPECT_EQ(GetFileAttributesA((storeFile + "." + std::to_string(GetCurrentProcessId()) + ".tmp").c_str()),
            INVALID_FILE_ATTRIBUTES);
}

// Unlike SetProfileField, this call takes the library path as an argument, adds a record when the
// name is new and appends the '?' itself. A second call for "IAR ARM" replaces C:\EW\ARM\bin with
// E:\x instead of adding to it.
TEST_F(Profiles, HostRecordsAToolDirectory) {
  std::string library = StagedPreferencesLibrary();
  ASSERT_TRUE(RecordProfileToolDirectory(library, "IAR ARM", "C:\\EW\\ARM\\bin"));
  EXPECT_EQ(StoredProfiles(), "IAR ARM||||C:\\EW\\ARM\\bin?||*");
  ASSERT_TRUE(RecordProfileToolDirectory(library, "other", "D:\\t"));
  ASSERT_TRUE(RecordProfileToolDirectory(library, "IAR ARM", "E:\\x"));
  EXPECT_EQ(StoredProfiles(), "IAR ARM||||E:\\x?||*other||||D:\\t?||*");
  EXPECT_EQ(GetProfileField("other", kProfileToolDirs), "D:\\t;");
  EXPECT_FALSE(RecordProfileToolDirectory(dir / "none\\Halvern.dll", "IAR ARM", "C:\\x"));
}

TEST(PreferencesLibrary, MissingLibraryReadsEmptyAndIsTriedAgain) {
  TempDir dir;
  SetEnvironmentVariableA("HALVERN_STORE", (dir / "preferences.store").c_str());
  std::string library = dir / "opt\\Halvern.dll";
  SetPreferencesLibraryPath(library);
  EXPECT_EQ(Preferences(), nullptr);
  EXPECT_EQ(GetProfileField("default", kProfileToolDirs), "");
  EXPECT_FALSE(SetProfileField("default", "x", kProfileToolDirs));

  // The library appears: the next use loads it.
  CreateDirectoryA((dir / "opt").c_str(), nullptr);
  // Puts a real library at the path that failed before; the failed attempt must not have been
  // remembered.
  ASSERT_TRUE(CopyFileA(StagedPreferencesLibrary().c_str(), library.c_str(), FALSE));
  ASSERT_NE(Preferences(), nullptr);
  Preferences()->WriteProfiles("default||||D:\\bin?||*");
  EXPECT_EQ(GetProfileField("default", kProfileToolDirs), "D:\\bin;");
  EXPECT_EQ(Preferences(), Preferences());  // kept once loaded
}

// Setting an empty path selects the default location again, whatever an earlier test had set.
TEST(PreferencesLibrary, DefaultLocationIsTheHostDirectorysOptFolder) {
  SetPreferencesLibraryPath("");
  EXPECT_EQ(PreferencesLibraryPath(), HostDirectory() + "\\opt\\Halvern.dll");
}

}  // namespace

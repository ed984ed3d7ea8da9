// The driver registry against the real (Wine's) registry of the current user, and the kind of the
// stand-in driver libraries. These tests share the registry keys; they hold a lock against each
// other (tests/debug/CMakeLists.txt).
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "debug/DriverRegistry.h"
#include "support/DriverLists.h"
#include "support/RecordingHost.h"

namespace {

std::string FullKey(int type) { return DriverListKeyPath(type); }

void DeleteListKey(int type) { DeleteDriverList(type); }

bool ListKeyExists(int type) { return DriverListExists(type); }

// Stores raw bytes (a terminator only when given) as a string value.
void SetRaw(int type, const std::string& name, const std::string& bytes) {
  HKEY key = nullptr;
  // A failed ASSERT leaves only this helper; the calling test goes on without the value. The key
  // is created here because SetUp has removed all three lists.
  ASSERT_EQ(CreateDriverListKey(type, &key), ERROR_SUCCESS);
  SetStringBytes(key, name, bytes);
  RegCloseKey(key);
}
// The appended zero counts in the string's length and is therefore stored with the data, as a
// normal registry string has it.
void SetValue(int type, const std::string& name, const std::string& path) { SetRaw(type, name, path + '\0'); }

// name=data pairs of a list, sorted by name.
std::string ListText(int type) {
  // A missing key must differ from a key without values, which gives an empty text.
  if (!DriverListExists(type)) return "(none)";
  std::vector<std::string> pairs;
  for (const auto& value : ReadDriverList(type)) pairs.push_back(DriverListText({value}));
  // The registry promises no order for its values. This sorts by text, so "10=" would come before
  // "2=".
  std::sort(pairs.begin(), pairs.end());
  std::string text;
  for (const std::string& p : pairs) text += p;
  return text;
}

// Unlike ListText this keeps the order it is given, so that tests can check the order of
// enumeration. Each entry must have one of the three driver kinds, because DriverTypeName returns
// null for kNoDriver and a std::string can't be made from that.
std::string EntriesText(const std::vector<DriverEntry>& entries) {
  std::string text;
  for (const DriverEntry& e : entries)
    text += std::string(DriverTypeName(e.type)) + " " + std::to_string(e.number) + " " + e.path + ";";
  return text;
}

// The list keys are removed before and after each test, so no test sees the values of another and
// none stay behind in the user's registry.
class DriverLists : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int type = 0; type < 3; ++type) DeleteListKey(type);
  }
  void TearDown() override {
    for (int type = 0; type < 3; ++type) DeleteListKey(type);
  }
  // The number matters for removal only; registering picks its own.
  DriverEntry Entry(const std::string& path, int type, int number = 0) {
    DriverEntry e;
    e.path = path;
    e.type = type;
    e.number = number;
    return e;
  }
  // The registry as the page sees it: enumerated first.
  std::vector<DriverEntry> Enumerate() {
    std::vector<DriverEntry> entries;
    // Besides filling the list this readies the registry object: QueryDrvDll and RemoveDriver
    // change nothing until it has run.
    registry.EnumerateDrivers(&entries);
    return entries;
  }
  // Constructed before SetUp runs, so the lists are deleted after this object already exists.
  DriverRegistry registry;
};

std::string DriverPath(const char* name) { return std::string(OSTREVIN_STAGE_DIR) + "\\drivers\\" + name; }

}  // namespace

// The names present are read as numbers and the first number from 0 up that none of them takes
// becomes the new name. "007" reads as 7, so next to "0" and "1" it leaves 2 free.
TEST_F(DriverLists, NewLibraryTakesTheSmallestFreeNumber) {
  const struct {
    std::vector<std::string> names;
    const char* created;
  } cases[] = {
      {{"0", "1", "3"}, "2"},
      {{}, "0"},
      {{"1", "2"}, "0"},
      {{"abc"}, "1"},      // "abc" reads as 0
      {{"-1", "0"}, "1"},  // a negative name takes no number from 0 up
      {{"007", "0", "1"}, "2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.created);
    // Without this the names of the previous row would still take up numbers.
    DeleteListKey(kDriverJdi);
    for (const std::string& name : c.names) SetValue(kDriverJdi, name, "C:\\old\\" + name + ".dll");
    // For the row without names this also creates the list key that was just deleted.
    Enumerate();
    // The 99 is ignored: the new value gets the number the row expects.
    registry.QueryDrvDll(Entry("C:\\new\\jtag.dll", kDriverJdi, 99));
    std::vector<std::string> pairs;
    // Values already there keep their names as stored; "007" is not rewritten to "7".
    for (const std::string& name : c.names) pairs.push_back(name + "=C:\\old\\" + name + ".dll;");
    pairs.push_back(std::string(c.created) + "=C:\\new\\jtag.dll;");
    std::sort(pairs.begin(), pairs.end());
    std::string expected;
    for (const std::string& p : pairs) expected += p;
    EXPECT_EQ(ListText(kDriverJdi), expected);
  }
}

TEST_F(DriverLists, RegisteringGoesToTheListOfItsKindAndTwiceGivesTwoNumbers) {
  Enumerate();
  registry.QueryDrvDll(Entry("C:\\a.dll", kDriverAgdi));
  registry.QueryDrvDll(Entry("C:\\a.dll", kDriverAgdi));
  registry.QueryDrvDll(Entry("C:\\r.dll", kDriverRdi));
  // Types outside the three kinds are dropped, and no list gains this path.
  registry.QueryDrvDll(Entry("C:\\x.dll", 3));
  registry.QueryDrvDll(Entry("C:\\x.dll", -1));
  // Paths are not checked for duplicates, so the second call takes the next number.
  EXPECT_EQ(ListText(kDriverAgdi), "0=C:\\a.dll;1=C:\\a.dll;");
  EXPECT_EQ(ListText(kDriverRdi), "0=C:\\r.dll;");
  // Empty and not "(none)", because the enumeration created the key.
  EXPECT_EQ(ListText(kDriverJdi), "");
}

TEST_F(DriverLists, BeforeAnyEnumerationNothingChanges) {
  SetValue(kDriverJdi, "0", "C:\\j.dll");
  registry.QueryDrvDll(Entry("C:\\k.dll", kDriverJdi));
  // Kind, number and path all match the stored value, so only the missing enumeration keeps it
  // from being removed.
  registry.RemoveDriver(Entry("C:\\j.dll", kDriverJdi, 0));
  EXPECT_EQ(ListText(kDriverJdi), "0=C:\\j.dll;");
}

TEST_F(DriverLists, EnumerationListsRdiThenAgdiThenJdi) {
  SetValue(kDriverJdi, "0", "C:\\j0.dll");
  SetValue(kDriverJdi, "4", "C:\\j4.dll");
  SetValue(kDriverAgdi, "1", "C:\\a1.dll");
  SetValue(kDriverRdi, "2", "C:\\r2.dll");
  SetValue(kDriverRdi, "abc", "C:\\rabc.dll");
  // The kinds do not follow their type numbers, which would put JDI before AGDI. Within a list the
  // entries are not sorted by number: RDI 2 comes before "abc", which reads as 0.
  EXPECT_EQ(EntriesText(Enumerate()),
            "RDI 2 C:\\r2.dll;RDI 0 C:\\rabc.dll;AGDI 1 C:\\a1.dll;JDI 0 C:\\j0.dll;JDI 4 C:\\j4.dll;");
}

TEST_F(DriverLists, AMissingListKeyIsCreatedEmpty) {
  SetValue(kDriverRdi, "0", "C:\\r.dll");
  // Makes sure the later check sees a key made by the enumeration and not one left from before.
  ASSERT_FALSE(ListKeyExists(kDriverAgdi));
  EXPECT_EQ(EntriesText(Enumerate()), "RDI 0 C:\\r.dll;");
  EXPECT_TRUE(ListKeyExists(kDriverAgdi));
  EXPECT_TRUE(ListKeyExists(kDriverJdi));
  EXPECT_EQ(ListText(kDriverAgdi), "");
}

TEST_F(DriverLists, ValuesThatDoNotFitAreLeftOut) {
  // Here 260 characters still fit without counting the terminator. A longer value is left out
  // whole, and the values after it are still listed.
  std::string longest(260, 'L'), tooLong(261, 'T');
  SetValue(kDriverJdi, "0", longest);
  SetValue(kDriverJdi, "1", tooLong);
  SetRaw(kDriverJdi, "2", "C:\\unterminated.dll");  // stored without a terminating zero
  // The length is given because the constructor would otherwise stop at the first zero: 8
  // characters of path, the zero and 4 more make 13. The path ends at that zero when read.
  SetRaw(kDriverJdi, "3", std::string("C:\\a.dll\0junk", 13));
  EXPECT_EQ(EntriesText(Enumerate()), "JDI 0 " + longest + ";JDI 2 C:\\unterminated.dll;JDI 3 C:\\a.dll;");
}

// Both names read as 0 and hold the same path, so a search by the parsed number alone could delete
// the wrong one. The value's name has to be the number itself.
TEST_F(DriverLists, RemovalDeletesTheNumberedValueNotAnotherThatReadsAsIt) {
  SetValue(kDriverJdi, "abc", "C:\\j.dll");
  SetValue(kDriverJdi, "0", "C:\\j.dll");
  Enumerate();
  registry.RemoveDriver(Entry("C:\\j.dll", kDriverJdi, 0));
  EXPECT_EQ(ListText(kDriverJdi), "abc=C:\\j.dll;");
}

// Kind, number and path must all match. Each of the first three calls gets one of them wrong and
// has to leave the list as it was.
TEST_F(DriverLists, RemovalNeedsTheNumberAndTheExactPath) {
  SetValue(kDriverAgdi, "0", "C:\\Drivers\\Ulink.dll");
  SetValue(kDriverAgdi, "1", "C:\\Drivers\\Other.dll");
  Enumerate();
  registry.RemoveDriver(Entry("c:\\drivers\\ulink.dll", kDriverAgdi, 0));  // letter case differs
  registry.RemoveDriver(Entry("C:\\Drivers\\Ulink.dll", kDriverAgdi, 1));  // another number
  registry.RemoveDriver(Entry("C:\\Drivers\\Ulink.dll", kDriverJdi, 0));   // another list
  EXPECT_EQ(ListText(kDriverAgdi), "0=C:\\Drivers\\Ulink.dll;1=C:\\Drivers\\Other.dll;");
  registry.RemoveDriver(Entry("C:\\Drivers\\Ulink.dll", kDriverAgdi, 0));
  // The remaining value keeps its number; the list is not renumbered after a removal.
  EXPECT_EQ(ListText(kDriverAgdi), "1=C:\\Drivers\\Other.dll;");
}

TEST_F(DriverLists, ConstructionOpensOrCreatesTheDebuggerAndDriverKeys) {
  // RegDeleteKeyA refuses a key that still has subkeys, hence the driver key before the debugger
  // key.
  RegDeleteKeyA(HKEY_CURRENT_USER, kDriverKeyPath);
  RegDeleteKeyA(HKEY_CURRENT_USER, kDebuggerKeyPath);
  // The fixture's own registry object was constructed before the keys were deleted, so a new one
  // is needed to show what construction does.
  DriverRegistry fresh;
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kDriverKeyPath, 0, KEY_READ, &key), ERROR_SUCCESS);
  RegCloseKey(key);
}

TEST_F(DriverLists, LoadingThePluginOpensOrCreatesItsKeys) {
  RegDeleteKeyA(HKEY_CURRENT_USER, kDriverKeyPath);
  RegDeleteKeyA(HKEY_CURRENT_USER, kDebuggerKeyPath);
  // The same check as for a bare DriverRegistry, but with the keys made by loading the plugin into
  // a host.
  RecordingHost host;
  ASSERT_TRUE(host.loaded());
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kDriverKeyPath, 0, KEY_READ, &key), ERROR_SUCCESS);
  RegCloseKey(key);
}

// The kind comes from what the library exports. One that offers both AGDI and JDI counts as AGDI;
// one that offers neither kind nor RDI, or that can't be loaded, is no driver.
TEST(DriverType, KindFollowsTheExports) {
  const struct {
    const char* library;
    int type;
  } cases[] = {
      {"RdiDriver.dll", kDriverRdi},       {"JdiDriver.dll", kDriverJdi}, {"AgdiDriver.dll", kDriverAgdi},
      {"AgdiJdiDriver.dll", kDriverAgdi},  {"PlainLibrary.dll", kNoDriver}, {"Missing.dll", kNoDriver},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.library);
    std::string path = DriverPath(c.library);
    EXPECT_EQ(GetDebugDriverType(path.c_str()), c.type);
    EXPECT_EQ(GetModuleHandleA(path.c_str()), nullptr);  // freed again
  }
}

TEST(DriverType, EmptyPathIsNoDriver) {
  EXPECT_EQ(GetDebugDriverType(""), kNoDriver);
  EXPECT_EQ(GetDebugDriverType(nullptr), kNoDriver);
}

TEST(DriverType, NamesOfTheKinds) {
  EXPECT_STREQ(DriverTypeName(kDriverRdi), "RDI");
  EXPECT_STREQ(DriverTypeName(kDriverJdi), "JDI");
  EXPECT_STREQ(DriverTypeName(kDriverAgdi), "AGDI");
  // Null and not a text such as DriverRowTypeText gives for an unknown row, so callers have to
  // check before they print it.
  EXPECT_EQ(DriverTypeName(kNoDriver), nullptr);
  EXPECT_EQ(FullKey(kDriverJdi), "Software\\Quorvane\\Quorvane3\\Debuggers\\ArmDebugger\\TargetDlls\\JDIs");
}

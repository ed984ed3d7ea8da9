// The preferences library's own table: sections by path, values and their release, saving and
// reloading the store file.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "ToolchainTestSupport.h"
#include "toolchain/OptionStoreTable.h"

namespace {

class PreferencesStandin : public ::testing::Test {
 protected:
  // The store is redirected before the library is loaded. A failed check here skips the test body,
  // but TearDown still runs.
  void SetUp() override {
    UseStagedPreferences(dir);
    module = LoadLibraryA(StagedPreferencesLibrary().c_str());
    ASSERT_NE(module, nullptr);
    auto get = reinterpret_cast<GetOptiFunction>(reinterpret_cast<void*>(GetProcAddress(module, "GetOPTI")));
    ASSERT_NE(get, nullptr);
    table = get();
    ASSERT_NE(table, nullptr);
  }
  // The module is null if loading failed. The library is released before the dir member is
  // destroyed and its folder deleted.
  void TearDown() override {
    if (module) FreeLibrary(module);
  }
  std::string Value(OptionSection section, const char* name) {
    OptionValue* value = table->GetValue(section, name);
    if (!value) return "<none>";
    std::string text = value->text;
    EXPECT_EQ(value->reserved, text.size());
    value->Release(value);
    return text;
  }

  TempDir dir;
  HMODULE module = nullptr;
  OptionStore* table = nullptr;
};

TEST_F(PreferencesStandin, SectionsValuesAndTheirNames) {
  const char* path[] = {"Outer", "Inner"};
  // The count says how much of the path is used: 2 opens Inner within Outer, 1 opens Outer itself.
  OptionSection inner = table->OpenSection(path, 2);
  OptionSection outer = table->OpenSection(path, 1);
  EXPECT_NE(inner, outer);
  EXPECT_EQ(table->OpenSection(path, 2), inner);

  EXPECT_EQ(Value(inner, "a"), "<none>");
  EXPECT_EQ(table->HasValue(inner, "a"), 0);
  table->SetValue(inner, "b", "two");
  table->SetValue(inner, "a", "one");
  // Setting a name again overwrites it, so the count below is 2, and a is listed before b although
  // b was set first.
  table->SetValue(inner, "a", "uno");
  EXPECT_EQ(table->IsModified(), 1);
  EXPECT_EQ(Value(inner, "a"), "uno");
  EXPECT_EQ(Value(outer, "a"), "<none>");
  EXPECT_EQ(table->ValueCount(inner), 2);
  EXPECT_STREQ(table->ValueName(inner, 0), "a");
  EXPECT_STREQ(table->ValueName(inner, 1), "b");
  EXPECT_EQ(table->ValueName(inner, 2), nullptr);
  EXPECT_EQ(table->DeleteValue(inner, "b"), 1);
  EXPECT_EQ(table->DeleteValue(inner, "b"), 0);
  EXPECT_EQ(table->ValueCount(inner), 1);
}

TEST_F(PreferencesStandin, SavedValuesComeBackAndUnsavedOnesDoNot) {
  const char* path[] = {"ToolChain"};
  OptionSection section = table->OpenSection(path, 1);
  // Line breaks, "=", brackets and a literal backslash followed by x41 must survive the file
  // format unchanged; x41 must not come back as "A".
  const std::string awkward = "line\r\nbreak = [x] \\x41 \t end";
  table->SetValue(section, "kept", awkward.c_str());
  table->SetValue(section, "odd = [name]", "v");
  EXPECT_EQ(table->SaveAll(), 1);
  EXPECT_EQ(table->IsModified(), 0);
  // Set after SaveAll, so Reload has to discard it.
  table->SetValue(section, "dropped", "x");
  EXPECT_EQ(table->Reload(), 1);
  EXPECT_EQ(Value(section, "dropped"), "<none>");  // the handle stays valid across the reload
  EXPECT_EQ(Value(section, "kept"), awkward);

  // Loading the library afresh proves the values come from the file, not from memory. The old
  // table and section belong to the released module, so both are fetched again.
  FreeLibrary(module);
  module = LoadLibraryA(StagedPreferencesLibrary().c_str());
  ASSERT_NE(module, nullptr);
  auto get = reinterpret_cast<GetOptiFunction>(reinterpret_cast<void*>(GetProcAddress(module, "GetOPTI")));
  table = get();
  section = table->OpenSection(path, 1);
  EXPECT_EQ(Value(section, "kept"), awkward);
  EXPECT_EQ(Value(section, "odd = [name]"), "v");
  EXPECT_EQ(Value(section, "dropped"), "<none>");
}

}  // namespace

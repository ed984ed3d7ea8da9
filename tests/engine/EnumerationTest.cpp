#include <windows.h>

#include "BuildFixture.h"

namespace {

using EnumerationTest = BuildFixture;

// Every item of one enumeration, with the given buffer size.
template <typename Next>
std::vector<std::string> Items(Next next, int size) {
  std::vector<std::string> items;
  std::vector<char> buffer(size, 'x');
  for (int restart = 1; next(buffer.data(), size, restart) == 1; restart = 0) items.push_back(buffer.data());
  EXPECT_STREQ("", buffer.data());
  return items;
}

TEST_F(EnumerationTest, HeadersOfACompiledSourceInStoredOrder) {
  dir.Write("inc\\abcd.h", "\n");
  dir.Write("z.h", "\n");
  CXmlElement* main = AddSource("src\\main.c", "#include \"../z.h\"\n#include \"../inc/abcd.h\"\n#include <stdio.h>\n");
  const std::string source = Path("src\\main.c");
  auto next = [&](char* b, int n, int r) { return host.plugin->EnumFileDependencies(source.c_str(), b, n, r); };
  EXPECT_TRUE(Items(next, MAX_PATH).empty());  // never compiled: nothing recorded
  ASSERT_EQ(1, host.plugin->CompileFile(main));
  std::vector<std::string> all = Items(next, MAX_PATH);
  // Byte order: the toolkit's headers (absolute, on drive Z:) first, then the project's (relative).
  ASSERT_LE(3u, all.size());
  EXPECT_EQ("inc\\abcd.h", all[all.size() - 2]);
  EXPECT_EQ("z.h", all.back());
  for (size_t i = 0; i + 2 < all.size(); ++i) EXPECT_NE(std::string::npos, all[i].find("\\ARM\\INC\\")) << all[i];
  // An item as long as the buffer comes out empty, and the next one follows.
  std::vector<std::string> fitting = all;
  for (std::string& item : fitting)
    if (item.size() >= 10) item.clear();
  EXPECT_EQ(fitting, Items(next, 10));
  // The same source named in another case and through a detour has the same entry.
  std::string detour = dir.path() + "SRC\\..\\src\\MAIN.C";
  char item[MAX_PATH];
  EXPECT_EQ(1, host.plugin->EnumFileDependencies(detour.c_str(), item, sizeof item, 1));
}

TEST_F(EnumerationTest, IncludePathsOfTheConfiguration) {
  dir.Write("inc\\x.h", "\n");
  AddSource("a.c", "int a;\n");
  ASSERT_EQ(1, Build());  // the toolchain is known from here on
  Set(Section("IAR_CParam"), "Dir", "$PROJ_DIR$inc\\;$PROJ_DIR$missing;;C:\\abs\\dir\\");
  auto next = [&](char* b, int n, int r) { return host.plugin->EnumIncludePaths(b, n, r); };
  std::vector<std::string> items = Items(next, MAX_PATH);
  ASSERT_LE(4u, items.size());
  EXPECT_EQ(std::string(OSTREVIN_STAGE_DIR) + "\\toolkit\\ARM\\INC", items[0]);
  EXPECT_EQ(Path("inc\\"), items[1]);
  EXPECT_EQ("", items[2]);  // resolves to nothing
  EXPECT_EQ("C:\\abs\\dir\\", items[3]);
  Set(Section("IAR_CParam"), "StandInclude", "");
  Set(Section("IAR_CParam"), "Dir", "");
  EXPECT_EQ(items.size() - 4, Items(next, MAX_PATH).size());  // only the profile's directories remain
}

TEST_F(EnumerationTest, NextBeforeAnyRestartEndsAtOnce) {
  char item[16] = "stale";
  EXPECT_EQ(0, host.plugin->EnumIncludePaths(item, sizeof item, 0));
  EXPECT_STREQ("", item);
  strcpy(item, "stale");
  EXPECT_EQ(0, host.plugin->EnumFileDependencies("C:\\none.c", item, sizeof item, 0));
  EXPECT_STREQ("", item);
}

}  // namespace

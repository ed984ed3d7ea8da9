#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "support/RecordingHost.h"

// The names in a loaded module's PE export table.
static std::vector<std::string> ExportedNames(HMODULE module, DWORD* functionCount) {
  const BYTE* base = reinterpret_cast<const BYTE*>(module);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  std::vector<std::string> names;
  *functionCount = 0;
  if (!dir.VirtualAddress) return names;
  const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + dir.VirtualAddress);
  *functionCount = exports->NumberOfFunctions;
  const DWORD* nameRvas = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
  for (DWORD i = 0; i < exports->NumberOfNames; ++i)
    names.push_back(reinterpret_cast<const char*>(base + nameRvas[i]));
  return names;
}

TEST(ExportTable, ExactlyGetInterface) {
  RecordingHost host;
  ASSERT_TRUE(host.loaded());
  DWORD functions = 0;
  std::vector<std::string> names = ExportedNames(static_cast<HMODULE>(host.module), &functions);
  EXPECT_EQ(functions, 1u);
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0], "GetInterface");  // undecorated
}

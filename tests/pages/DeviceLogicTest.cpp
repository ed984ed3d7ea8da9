/*
 * Checks when a chosen device counts as different from the one the page opened with, how a word is
 * read from a host record, and how the device chooser library loads. The comparison tests need
 * only records in memory, while the loading tests use staged libraries on disk and a real window.
 * Each folder state gets a library object of its own.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/TempDir.h"
#include "ui/pages/DeviceLibrary.h"
#include "ui/pages/DeviceLogic.h"

namespace {

const std::string kStage = OSTREVIN_STAGE_DIR;

// Both texts compare exactly, so "lpc2148" differs from "LPC2148", and a null name or toolchain
// differs from a filled one.
TEST(DeviceLogic, AnotherDeviceByNameOrToolchain) {
  const DeviceOpening opening = {"LPC2148", "IAR ARM"};
  struct {
    const char* name;
    const char* toolchain;
    bool other;
  } cases[] = {
      {"LPC2148", "IAR ARM", false}, {"STM32F103RB", "IAR ARM", true}, {"LPC2148", "GCC ARM", true},
      {"lpc2148", "IAR ARM", true},  {nullptr, "IAR ARM", true},        {"LPC2148", nullptr, true},
  };
  for (const auto& c : cases) {
    DeviceRecord chosen = {0x2001, c.name, 0, nullptr, 0, 0, c.toolchain};
    EXPECT_EQ(IsOtherDevice(&chosen, opening), c.other) << (c.name ? c.name : "(null)");
  }
  EXPECT_FALSE(IsOtherDevice(nullptr, opening));
  // Without a host device or profile, any named device is another one; a record without texts is not.
  DeviceOpening none = OpeningOf(nullptr, nullptr);
  EXPECT_EQ(none.name, "");
  EXPECT_EQ(none.profile, "");
  DeviceRecord named = {0x1001, "STM32F103RB", 0, nullptr, 0, 0, nullptr};
  DeviceRecord empty = {0, nullptr, 0, nullptr, 0, 0, nullptr};
  EXPECT_TRUE(IsOtherDevice(&named, none));
  EXPECT_FALSE(IsOtherDevice(&empty, none));
}

TEST(DeviceLogic, HostRecordWordAt264) {
  // The buffer runs 8 bytes past offset 264, so the 4-byte word lies wholly inside it.
  unsigned char record[272] = {};
  const uint32_t word = 0x12345678;
  std::memcpy(record + 264, &word, sizeof word);
  EXPECT_EQ(HostRecordWord(record), word);
  EXPECT_EQ(HostRecordWord(nullptr), 0u);
}

TEST(DeviceLibraryLoading, ReadyOnlyWithTheLibraryAndItsExport) {
  CDeviceLibrary staged(kStage);
  EXPECT_TRUE(staged.ready());

  TempDir dir;
  std::string folder = dir.path().substr(0, dir.path().size() - 1);
  CDeviceLibrary missing(folder);
  EXPECT_FALSE(missing.ready());
  // An unready library answers null here, so a caller can ask without testing ready() first.
  EXPECT_EQ(missing.CreateChooser(nullptr, 0, nullptr, nullptr), nullptr);
  EXPECT_EQ(missing.Selection(), nullptr);

  // A library of that name without "GetInterface": the preferences library is one.
  ASSERT_TRUE(CopyFileA((kStage + "\\opt\\Halvern.dll").c_str(), (dir / "Vantrel.dll").c_str(), FALSE));
  // A fresh object is needed because the file was copied in after the first one was built.
  CDeviceLibrary withoutExport(folder);
  EXPECT_FALSE(withoutExport.ready());
  EXPECT_EQ(withoutExport.Selection(), nullptr);

  EXPECT_FALSE(CDeviceLibrary("").ready());
}

TEST(DeviceLibraryLoading, ChooserForANullDeviceStartsWithoutSelection) {
  CDeviceLibrary library(kStage);
  ASSERT_TRUE(library.ready());
  HWND chooser = library.CreateChooser(nullptr, 0, nullptr, nullptr);
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(library.Selection(), nullptr);
  // The window is destroyed while the library object is still in scope.
  DestroyWindow(chooser);
}

}  // namespace

#include <gtest/gtest.h>

#include "cmdline/Device.h"

namespace {
struct Case {
  const char* properties[3];
  const char* core;
  bool cortexM3;
};
}  // namespace

TEST(Device, CoreNameFromTheCpuEntry) {
  const Case cases[] = {
      {{"CPU(IRAM(0x0-0xFF) CPUTYPE(ARM7TDMI) CLOCK(12000000))", nullptr}, "ARM7TDMI", false},
      {{"FLASH(0-1)", "CPU(CPUTYPE(\"Cortex-M3\"))", nullptr}, "\"Cortex-M3\"", true},
      {{"CPU(CPUTYPE(Cortex-M3))", nullptr}, "Cortex-M3", true},
      {{"CPU(CPUTYPE (Cortex-M3))", nullptr}, "", true},   // only the loose form allows the blank
      {{"CPU(CPUTYPE(Cortex-M3X))", nullptr}, "Cortex-M3X", false},
      {{"CPU(CPUTYPE(ARM7TDMI", nullptr}, "", false},      // no closing parenthesis
      {{"CPU(IRAM(0-1))", nullptr}, "", false},             // no core
      {{"FLASH(CPUTYPE(ARM9))", nullptr}, "", false},       // not the CPU entry
      {{nullptr}, "", false},
  };
  for (const Case& c : cases) {
    DeviceRecord device = {0, "dev", 0, c.properties, 0, 0, ""};
    EXPECT_EQ(DeviceCpuType(&device), c.core) << c.properties[0];
    EXPECT_EQ(IsCortexM3Device(&device), c.cortexM3) << c.properties[0];
  }
}

TEST(Device, NoDeviceOrNoProperties) {
  DeviceRecord bare = {0, "dev", 0, nullptr, 0, 0, ""};
  EXPECT_EQ(DeviceCpuType(nullptr), "");
  EXPECT_EQ(DeviceCpuType(&bare), "");
  EXPECT_FALSE(IsCortexM3Device(nullptr));
  EXPECT_FALSE(IsCortexM3Device(&bare));
}

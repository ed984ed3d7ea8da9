/*
 * Holds a fixed table of device records and answers lookups by position, by value or by name. A
 * position in the table is the handle the functions share: FindDevice returns one and DeviceAt
 * turns it into a record. The device count doubles as the "not found" position, for which DeviceAt
 * gives null.
 */
#include "Devices.h"

#include <cstring>

namespace {

const char* const kStm32f103[] = {"VENDOR=ST", "CPU=CPUTYPE(Cortex-M3) CLOCK(72000000)", "FLASH=0x08000000,0x20000", nullptr};
const char* const kLm3s6965[] = {"VENDOR=TI", "CPU=CPUTYPE(Cortex-M3) CLOCK(50000000)", "FLASH=0x00000000,0x40000", nullptr};
const char* const kLpc2148[] = {"VENDOR=NXP", "CPU=CPUTYPE(ARM7TDMI-S) CLOCK(60000000)", "FLASH=0x00000000,0x80000", nullptr};
const char* const kSam7s256[] = {"VENDOR=Atmel", "CPU=CPUTYPE(ARM7TDMI) CLOCK(48000000)", "FLASH=0x00100000,0x40000", nullptr};
const char* const kStr912[] = {"VENDOR=ST", "CPU=CPUTYPE(ARM966E-S) CLOCK(96000000)", "FLASH=0x00000000,0x80000", nullptr};
const char* const kNoCore[] = {"VENDOR=Generic", nullptr};

const char kToolchain[] = "IAR ARM";

const DeviceRecord kDevices[] = {
    {0x1001, "STM32F103RB", 0, kStm32f103, 0, 0, kToolchain},
    {0x1002, "LM3S6965", 0, kLm3s6965, 0, 0, kToolchain},
    {0x2001, "LPC2148", 0, kLpc2148, 0, 0, kToolchain},
    {0x2002, "AT91SAM7S256", 0, kSam7s256, 0, 0, kToolchain},
    {0x2003, "STR912FA", 0, kStr912, 0, 0, kToolchain},
    {0x3001, "Generic ARM", 0, kNoCore, 0, 0, kToolchain},
};

}  // namespace

const DeviceRecord* DeviceAt(size_t index) { return index < DeviceCount() ? &kDevices[index] : nullptr; }

size_t DeviceCount() { return sizeof kDevices / sizeof kDevices[0]; }

size_t FindDevice(uint32_t value, const char* name) {
  for (size_t i = 0; i < DeviceCount(); ++i)
    if (kDevices[i].value == value) return i;
  // Names are tried after the whole table has failed to match by value, so value 0x1002 with the
  // name "LPC2148" gives index 1, the LM3S6965.
  if (name)
    for (size_t i = 0; i < DeviceCount(); ++i)
      if (std::strcmp(kDevices[i].name, name) == 0) return i;
  return DeviceCount();
}

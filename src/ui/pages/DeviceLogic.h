// The device page's decisions, apart from any window or library: what the chooser is created
// with, and whether a chosen device is another than the project's.
#pragma once
#include <cstdint>
#include <string>

#include "project/HostInterface.h"

// The 32-bit word at byte offset 264 of the host record (HostContext field 7); 0 without one.
uint32_t HostRecordWord(const void* hostRecord);

// The device and profile the page opened with: the host device's name ("" without a device or
// name) and the profile name ("" without one).
struct DeviceOpening {
  std::string name, profile;
};
DeviceOpening OpeningOf(const DeviceRecord* device, const char* profile);

// True when chosen is a device and its name differs from the opening name, or its text at offset 24
// from the opening profile. A null text reads as "".
bool IsOtherDevice(const DeviceRecord* chosen, const DeviceOpening& opening);

// The stand-in device database: a handful of ARM devices in the host's device-record layout.
#pragma once
#include <cstddef>

#include "project/HostInterface.h"

// The devices in list order; each record's "CPU" property names its core as CPUTYPE(core).
const DeviceRecord* DeviceAt(size_t index);
size_t DeviceCount();
// The index of the device with this value, or of the one with this name when no value matches;
// DeviceCount() when neither is known.
size_t FindDevice(uint32_t value, const char* name);

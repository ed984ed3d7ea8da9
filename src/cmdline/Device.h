// Queries on the core of the host's device description (HostContext field 6). The description's
// property texts include the "CPU" entry (the text that begins with "CPU"), which names the core as
// CPUTYPE(core) among other things.
#pragma once
#include <string>

#include "project/HostInterface.h"

// The text between "CPUTYPE(" in the "CPU" entry and the next ")"; "" when the device, the entry,
// "CPUTYPE(" or the ")" is missing.
std::string DeviceCpuType(const DeviceRecord* device);

// True when the "CPU" entry's text between the "(" after "CPUTYPE" and the next ")" is exactly
// Cortex-M3, with or without a double quote on either side.
bool IsCortexM3Device(const DeviceRecord* device);

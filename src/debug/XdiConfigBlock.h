// The block a simulator library's ConfigXDI receives: the marked driver, its options (in and out),
// and what the library may need to know of the host and the project.
#pragma once
#include <cstddef>
#include <cstdint>

#include "project/HostInterface.h"

constexpr size_t kXdiDriverPathSize = 260;
constexpr size_t kXdiDriverOptionsSize = 4096;

struct XdiConfigBlock {
  char driverPath[kXdiDriverPathSize];        // the marked driver's path
  char driverOptions[kXdiDriverOptionsSize];  // zero-terminated on the way in; the library's text out
  HostWindow hostWindow;                      // HostContext field 0
  const DeviceRecord* device;                 // HostContext field 6
  const char* configFile;                     // the project path with the configuration before its last "."
  int32_t bigEndian;                          // 1 when EndianMode is "big" (any case)
};

static_assert(offsetof(XdiConfigBlock, driverOptions) == 260, "XdiConfigBlock layout");
static_assert(offsetof(XdiConfigBlock, hostWindow) == 4356, "XdiConfigBlock layout");
static_assert(offsetof(XdiConfigBlock, device) == 4360, "XdiConfigBlock layout");
static_assert(offsetof(XdiConfigBlock, configFile) == 4364, "XdiConfigBlock layout");
static_assert(offsetof(XdiConfigBlock, bigEndian) == 4368, "XdiConfigBlock layout");
static_assert(sizeof(XdiConfigBlock) == 4372, "XdiConfigBlock layout");

// ConfigXDI(driver type, mode 0 configure / 1 flash, block); the caller removes the arguments.
typedef int(OSTREVIN_CDECL* ConfigXdiFunction)(int32_t driverType, int32_t mode, XdiConfigBlock* block);

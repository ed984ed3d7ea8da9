#include "cmdline/Device.h"

#include <cstring>

// The property text that begins with "CPU", or null.
static const char* CpuEntry(const DeviceRecord* device) {
  if (!device || !device->properties) return nullptr;
  for (const char* const* p = device->properties; *p; ++p)
    if (std::strncmp(*p, "CPU", 3) == 0) return *p;
  return nullptr;
}

std::string DeviceCpuType(const DeviceRecord* device) {
  const char* entry = CpuEntry(device);
  if (!entry) return std::string();
  const char* open = std::strstr(entry, "CPUTYPE(");
  if (!open) return std::string();
  open += std::strlen("CPUTYPE(");
  const char* close = std::strchr(open, ')');
  if (!close) return std::string();
  return std::string(open, close);
}

bool IsCortexM3Device(const DeviceRecord* device) {
  const char* entry = CpuEntry(device);
  if (!entry) return false;
  const char* type = std::strstr(entry, "CPUTYPE");
  if (!type) return false;
  const char* open = std::strchr(type + std::strlen("CPUTYPE"), '(');
  if (!open) return false;
  ++open;
  const char* close = std::strchr(open, ')');
  if (!close) return false;
  if (open < close && *open == '"') ++open;
  if (open < close && close[-1] == '"') --close;
  return std::string(open, close) == "Cortex-M3";
}

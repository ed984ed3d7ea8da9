#include "ui/pages/DeviceLogic.h"

#include <cstring>

namespace {

const size_t kHostRecordWordOffset = 264;

std::string TextOf(const char* text) { return text ? text : ""; }

}  // namespace

uint32_t HostRecordWord(const void* hostRecord) {
  if (!hostRecord) return 0;
  uint32_t word = 0;
  std::memcpy(&word, static_cast<const char*>(hostRecord) + kHostRecordWordOffset, sizeof word);
  return word;
}

DeviceOpening OpeningOf(const DeviceRecord* device, const char* profile) {
  DeviceOpening opening;
  opening.name = device ? TextOf(device->name) : "";
  opening.profile = TextOf(profile);
  return opening;
}

bool IsOtherDevice(const DeviceRecord* chosen, const DeviceOpening& opening) {
  if (!chosen) return false;
  return TextOf(chosen->name) != opening.name || TextOf(chosen->toolchain) != opening.profile;
}

#include "settings/ConfigurationName.h"

#include <cstring>

#include "win32/AnsiChars.h"

namespace {

// The names Windows gives its devices: a folder of that name, with or without an extension and in
// any letter case, is the device instead.
const char* const kDeviceNames[] = {"CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
                                    "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};

bool IsDeviceName(const std::string& name) {
  std::string base = name.substr(0, name.find('.'));
  while (!base.empty() && base.back() == ' ') base.pop_back();
  for (const char* device : kDeviceNames)
    if (EqualsNoCase(base, device)) return true;
  return false;
}

}  // namespace

bool IsValidConfigurationName(const std::string& name) {
  static const char kForbidden[] = "\\/:\"<>|?*";
  bool lastIsDotOrBlank = false;
  for (size_t i = 0; i < name.size();) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (IsAnsiLeadByte(name[i])) {
      if (i + 1 >= name.size()) return false;
      lastIsDotOrBlank = false;
      i += 2;
      continue;
    }
    if (c < 0x20 || std::strchr(kForbidden, c)) return false;
    lastIsDotOrBlank = c == '.' || c == ' ';
    ++i;
  }
  // "." and ".." end in a dot as well.
  return !name.empty() && !lastIsDotOrBlank && !IsDeviceName(name);
}

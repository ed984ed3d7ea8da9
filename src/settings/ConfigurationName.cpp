#include "settings/ConfigurationName.h"

#include <cstring>

#include "win32/AnsiChars.h"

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
  return !name.empty() && !lastIsDotOrBlank;
}

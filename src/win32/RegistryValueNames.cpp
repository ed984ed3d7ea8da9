/*
 * Lists value names by index: it asks the key for its value count, enumerates that many, and
 * closes the key whether or not the count could be read.
 */
#include "win32/RegistryValueNames.h"

#include <windows.h>

bool ListRegistryValueNames(RegistryRoot root, const std::string& subkey, size_t maxNameChars,
                            std::vector<std::string>* names) {
  names->clear();
  HKEY key = nullptr;
  HKEY rootKey = root == RegistryRoot::kLocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
  if (RegOpenKeyExA(rootKey, subkey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  DWORD count = 0;
  bool ok = RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, nullptr,
                             nullptr, nullptr, nullptr) == ERROR_SUCCESS;
  std::vector<char> name(maxNameChars + 1, 0);
  for (DWORD i = 0; ok && i < count; ++i) {
    // Set again for each value because the call overwrites it: it goes in as the buffer size and
    // comes back as the name's length without the zero.
    DWORD length = static_cast<DWORD>(name.size());
    // A failure skips this one value only; the walk goes on and the result stays true.
    if (RegEnumValueA(key, i, name.data(), &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
      continue;
    names->emplace_back(name.data(), length);
  }
  RegCloseKey(key);
  return ok;
}

/*
 * Points a machine-wide registry entry at the staged toolkit folder; when the key cannot be opened
 * for writing, it returns silently.
 */
#include "StagedToolkit.h"

#include <windows.h>

#include <string>

void RegisterStagedToolkit() {
  static const char* const kInstallKey = "SOFTWARE\\IAR Systems\\Embedded Workbench\\5.0\\Locations\\Location1";
  HKEY key;
  if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, kInstallKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
      ERROR_SUCCESS)
    return;
  std::string path = std::string(OSTREVIN_STAGE_DIR) + "\\toolkit";
  // The size counts the terminating null, as REG_SZ data requires.
  RegSetValueExA(key, "InstallPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                 static_cast<DWORD>(path.size() + 1));
  RegCloseKey(key);
}

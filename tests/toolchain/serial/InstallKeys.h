// The machine-wide IAR install keys, set up for one test: the two InstallPath values start absent
// and the machine's state is put back when the guard ends.
#pragma once
#include <windows.h>

#include <string>

// Saves the two InstallPath values on construction, removes them, and restores them on
// destruction. The static Set and Remove change the real machine keys in between, so a guard must
// be alive around their use. Writing below HKEY_LOCAL_MACHINE needs administrator rights.
class InstallKeys {
 public:
  InstallKeys() {
    HKEY key = nullptr;
    hadRoot_ = RegOpenKeyExA(HKEY_LOCAL_MACHINE, kRoot, 0, KEY_READ, &key) == ERROR_SUCCESS;
    if (key) RegCloseKey(key);
    // The values have to be saved before they are removed below, or there would be nothing to
    // restore.
    for (int i = 0; i < 2; ++i) had_[i] = Read(i, &saved_[i]);
    Remove(0);
    Remove(1);
  }
  ~InstallKeys() {
    // With no root key at the start, whatever is under it came from the test, so the whole tree
    // goes.
    if (!hadRoot_) {
      RegDeleteTreeA(HKEY_LOCAL_MACHINE, kRoot);
      return;
    }
    for (int i = 0; i < 2; ++i) {
      if (had_[i])
        Set(i, saved_[i]);
      else
        Remove(i);
    }
  }

  // Location 0 is Location1, 1 is Location2.
  static void Set(int location, const std::string& path) {
    HKEY key = nullptr;
    // Creates the missing parent keys too, so a machine without IAR needs no preparation.
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, KeyName(location).c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
      return;
    // For REG_SZ the size includes the terminating zero, hence the + 1.
    RegSetValueExA(key, "InstallPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                   static_cast<DWORD>(path.size() + 1));
    RegCloseKey(key);
  }
  static void Remove(int location) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, KeyName(location).c_str(), 0, KEY_WRITE, &key) != ERROR_SUCCESS) return;
    RegDeleteValueA(key, "InstallPath");
    RegCloseKey(key);
  }

 private:
  static constexpr const char* kRoot = "SOFTWARE\\IAR Systems";
  static std::string KeyName(int location) {
    return std::string(kRoot) + "\\Embedded Workbench\\5.0\\Locations\\Location" + (location ? "2" : "1");
  }
  static bool Read(int location, std::string* value) {
    char buffer[1024];
    DWORD size = sizeof buffer;
    if (RegGetValueA(HKEY_LOCAL_MACHINE, KeyName(location).c_str(), "InstallPath", RRF_RT_REG_SZ, nullptr, buffer,
                     &size) != ERROR_SUCCESS)
      return false;
    *value = buffer;
    return true;
  }

  bool hadRoot_ = false;
  bool had_[2] = {false, false};
  std::string saved_[2];
};

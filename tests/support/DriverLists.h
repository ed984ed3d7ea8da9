// The user's debug driver lists in the registry (HKEY_CURRENT_USER), as tests and benchmarks set
// them up and read them back: one key for each kind (RDIs, JDIs, AGDIs, by DriverType), each value
// a library, named by its number, holding the library's path.
#pragma once
#include <windows.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

typedef std::vector<std::pair<std::string, std::string>> DriverList;  // value name, library path

// The list key of a kind, written out rather than taken from the library under test.
inline std::string DriverListKey(int type) {
  static const char* const kListKeys[] = {"RDIs", "JDIs", "AGDIs"};
  return std::string("Software\\Quorvane\\Quorvane3\\Debuggers\\ArmDebugger\\TargetDlls\\") + kListKeys[type];
}

inline void DeleteDriverList(int type) { RegDeleteKeyA(HKEY_CURRENT_USER, DriverListKey(type).c_str()); }

inline void ClearDriverLists() {
  for (int type = 0; type < 3; ++type) DeleteDriverList(type);
}

inline bool DriverListExists(int type) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, DriverListKey(type).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

// Opens the list's key for writing, creating it; returns the registry's result.
inline LONG CreateDriverListKey(int type, HKEY* key) {
  return RegCreateKeyExA(HKEY_CURRENT_USER, DriverListKey(type).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, key,
                         nullptr);
}

// Stores bytes as they are (a terminator only when given) as a string value of an open key.
inline void SetStringBytes(HKEY key, const std::string& name, const std::string& bytes) {
  RegSetValueExA(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(bytes.data()),
                 static_cast<DWORD>(bytes.size()));
}

// The values of a list in the registry's order; none when the key is missing.
inline DriverList ReadDriverList(int type) {
  DriverList values;
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, DriverListKey(type).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return values;
  for (DWORD i = 0;; ++i) {
    char name[300], data[600];
    DWORD nameLength = sizeof name, dataLength = sizeof data;
    if (RegEnumValueA(key, i, name, &nameLength, nullptr, nullptr, reinterpret_cast<BYTE*>(data), &dataLength) !=
        ERROR_SUCCESS)
      break;
    values.emplace_back(name, std::string(data, strnlen(data, dataLength)));
  }
  RegCloseKey(key);
  return values;
}

// Replaces a list with values.
inline void WriteDriverList(int type, const DriverList& values) {
  DeleteDriverList(type);
  HKEY key = nullptr;
  if (CreateDriverListKey(type, &key) != ERROR_SUCCESS) return;
  for (const auto& v : values) SetStringBytes(key, v.first, v.second + '\0');
  RegCloseKey(key);
}

// Values as name=data pairs, each followed by ";".
inline std::string DriverListText(const DriverList& values) {
  std::string text;
  for (const auto& v : values) text += v.first + "=" + v.second + ";";
  return text;
}

// Helpers of the toolchain suites: the staged preferences library over a store file of the test's
// own, raw access to the stored profile text, and folders of stand-in tool executables.
#pragma once
#include <windows.h>

#include <initializer_list>
#include <string>

#include "support/TempDir.h"
#include "toolchain/OptionStore.h"

inline std::string StagedPreferencesLibrary() { return std::string(OSTREVIN_STAGE_DIR) + "\\opt\\Halvern.dll"; }

// Points the preferences library at a store file inside dir and the client at the staged library.
// Call before anything loads the library: the library reads the store's name when it loads.
inline std::string UseStagedPreferences(const TempDir& dir) {
  std::string store = dir / "preferences.store";
  SetEnvironmentVariableA("HALVERN_STORE", store.c_str());
  SetPreferencesLibraryPath(StagedPreferencesLibrary());
  return store;
}

// The stored "IarArm" text, read through a store client of its own; false when the value is missing.
inline bool ReadStoredProfiles(std::string* text) {
  COptionStore store;
  return store.Load(StagedPreferencesLibrary()) && store.ReadProfiles(text);
}

inline std::string StoredProfiles() {
  std::string text;
  ReadStoredProfiles(&text);
  return text;
}

inline void WriteStoredProfiles(const std::string& text) {
  COptionStore store;
  if (store.Load(StagedPreferencesLibrary())) store.WriteProfiles(text);
}

inline void WriteFileBytes(const std::string& path, const std::string& text) {
  for (size_t i = 3; i < path.size(); ++i)
    if (path[i] == '\\') CreateDirectoryA(path.substr(0, i).c_str(), nullptr);
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD wrote = 0;
  if (file != INVALID_HANDLE_VALUE) {
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &wrote, nullptr);
    CloseHandle(file);
  }
}

const std::initializer_list<const char*> kAllTools = {"iccarm.exe", "iasmarm.exe", "ilinkarm.exe", "iarchive.exe"};

// Creates directory (and its parents) holding the named tool files; returns directory.
inline std::string MakeToolDirectory(const std::string& directory,
                                     std::initializer_list<const char*> tools = kAllTools) {
  for (const char* tool : tools) WriteFileBytes(directory + "\\" + tool, "MZ");
  CreateDirectoryA(directory.c_str(), nullptr);
  return directory;
}

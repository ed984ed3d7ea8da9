// The client of the host's preferences library: the "ToolChain" section's "IarArm" value, which
// holds the toolchain profiles.
#pragma once
#include <memory>
#include <string>

#include "toolchain/OptionStoreTable.h"

class CModule;

class COptionStore {
 public:
  COptionStore();
  ~COptionStore();  // frees the library
  COptionStore(const COptionStore&) = delete;
  COptionStore& operator=(const COptionStore&) = delete;

  // Loads the library and asks GetOPTI for its table. False (nothing kept) when the library does
  // not load, has no GetOPTI, or GetOPTI returns null.
  bool Load(const std::string& libraryPath);
  bool loaded() const { return table_ != nullptr; }

  // The "IarArm" text, released right after it is copied. False when the value does not exist.
  bool ReadProfiles(std::string* text);
  // Sets "IarArm" to text and saves the store.
  void WriteProfiles(const std::string& text);

 private:
  OptionSection ToolChainSection();

  std::unique_ptr<CModule> module_;
  OptionStore* table_ = nullptr;
};

// The process-wide store, loaded from PreferencesLibraryPath() on first use and kept until unload.
// Null while loading fails; the load is tried again at the next call.
COptionStore* Preferences();

// HostDirectory() + "\opt\Halvern.dll", unless a host or test named another library.
std::string PreferencesLibraryPath();
// For code that runs outside the plug-in library (the reference host, tests): the preferences
// library to use from now on; a store loaded before is dropped.
void SetPreferencesLibraryPath(const std::string& path);

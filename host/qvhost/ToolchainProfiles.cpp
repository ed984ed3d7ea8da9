/*
 * Loads the preferences library, takes its option store and reads or writes the profiles as one
 * text value in one section. Reading parses that text into records; writing serializes them, sets
 * the value and then saves the store. Both pass a failure on as false with a message.
 */
#include "ToolchainProfiles.h"

#include <windows.h>

#include "toolchain/OptionStoreTable.h"

namespace {

const char* const kSectionName = "ToolChain";
const char* const kValueName = "IarArm";

// The library stays loaded for the rest of the run.
OptionStore* LoadOptionStore(const std::string& exeFolder, std::string* error) {
  std::string path = exeFolder + "opt\\Halvern.dll";
  HMODULE m = LoadLibraryA(path.c_str());
  if (!m) {
    *error = "cannot load the preferences library " + path;
    return nullptr;
  }
  auto get = reinterpret_cast<GetOptiFunction>(reinterpret_cast<void*>(GetProcAddress(m, "GetOPTI")));
  OptionStore* store = get ? get() : nullptr;
  if (!store) *error = path + " offers no option store (GetOPTI)";
  return store;
}

OptionSection OpenToolchainSection(OptionStore* store) {
  const char* names[1] = {kSectionName};
  return store->OpenSection(names, 1);
}

}  // namespace

bool ReadProfiles(const std::string& exeFolder, std::vector<ToolchainProfile>* profiles, std::string* error) {
  OptionStore* store = LoadOptionStore(exeFolder, error);
  if (!store) return false;
  // A missing value is no failure: the empty text is parsed and the call succeeds.
  OptionValue* value = store->GetValue(OpenToolchainSection(store), kValueName);
  std::string text;
  if (value) {
    text = value->text ? value->text : "";
    // The text is copied before the value is handed back to the library.
    if (value->Release) value->Release(value);
  }
  *profiles = ParseProfiles(text);
  return true;
}

bool WriteProfiles(const std::string& exeFolder, const std::vector<ToolchainProfile>& profiles, std::string* error) {
  OptionStore* store = LoadOptionStore(exeFolder, error);
  if (!store) return false;
  std::string text = SerializeProfiles(profiles);
  store->SetValue(OpenToolchainSection(store), kValueName, text.c_str());
  // The result of the save decides what the caller is told.
  if (!store->SaveAll()) {
    *error = "the preferences library could not save the toolchain profiles";
    return false;
  }
  return true;
}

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

std::vector<std::string> SplitAt(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (;;) {
    size_t end = text.find(separator, start);
    if (end == std::string::npos) {
      if (start < text.size()) pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace

std::vector<ToolchainProfile> ParseProfiles(const std::string& text) {
  std::vector<ToolchainProfile> profiles;
  for (const std::string& record : SplitAt(text, '*')) {
    ToolchainProfile p;
    std::vector<std::string> fields = SplitAt(record, '|');
    for (size_t i = 0; i < 6 && i < fields.size(); ++i) p.fields[i] = fields[i];
    profiles.push_back(p);
  }
  return profiles;
}

std::string FormatProfiles(const std::vector<ToolchainProfile>& profiles) {
  std::string text;
  for (const ToolchainProfile& p : profiles) {
    for (const std::string& f : p.fields) text += f + "|";
    text += "*";
  }
  return text;
}

bool ReadProfiles(const std::string& exeFolder, std::vector<ToolchainProfile>* profiles, std::string* error) {
  OptionStore* store = LoadOptionStore(exeFolder, error);
  if (!store) return false;
  OptionValue* value = store->GetValue(OpenToolchainSection(store), kValueName);
  std::string text;
  if (value) {
    text = value->text ? value->text : "";
    if (value->Release) value->Release(value);
  }
  *profiles = ParseProfiles(text);
  return true;
}

bool WriteProfiles(const std::string& exeFolder, const std::vector<ToolchainProfile>& profiles, std::string* error) {
  OptionStore* store = LoadOptionStore(exeFolder, error);
  if (!store) return false;
  std::string text = FormatProfiles(profiles);
  store->SetValue(OpenToolchainSection(store), kValueName, text.c_str());
  if (!store->SaveAll()) {
    *error = "the preferences library could not save the toolchain profiles";
    return false;
  }
  return true;
}

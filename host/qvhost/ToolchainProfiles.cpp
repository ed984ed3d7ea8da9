#include "ToolchainProfiles.h"

#include <windows.h>

#include <cstdint>

namespace {

// The preferences library's table: plain cdecl functions, of which entries 0, 4, 8 and 10 are used.
struct OptionValue {
  const char* text;
  uint32_t reserved;
  void (__cdecl* release)(OptionValue*);
};
typedef void* (__cdecl* OpenSectionFunc)(const char* const* names, int count);
typedef OptionValue* (__cdecl* GetValueFunc)(void* section, const char* name);
typedef void (__cdecl* SaveAllFunc)(void);
typedef void (__cdecl* SetValueFunc)(void* section, const char* name, const char* text);
typedef void* const* (__cdecl* GetOptiFunc)(void);

const char* const kSectionName = "ToolChain";
const char* const kValueName = "IarArm";

// The library stays loaded for the rest of the run.
void* const* OptionStore(const std::string& exeFolder, std::string* error) {
  std::string path = exeFolder + "opt\\Halvern.dll";
  HMODULE m = LoadLibraryA(path.c_str());
  if (!m) {
    *error = "cannot load the preferences library " + path;
    return nullptr;
  }
  auto get = reinterpret_cast<GetOptiFunc>(reinterpret_cast<void*>(GetProcAddress(m, "GetOPTI")));
  void* const* store = get ? get() : nullptr;
  if (!store) *error = path + " offers no option store (GetOPTI)";
  return store;
}

void* OpenToolchainSection(void* const* store) {
  const char* names[1] = {kSectionName};
  return reinterpret_cast<OpenSectionFunc>(store[0])(names, 1);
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
  void* const* store = OptionStore(exeFolder, error);
  if (!store) return false;
  void* section = OpenToolchainSection(store);
  OptionValue* value = reinterpret_cast<GetValueFunc>(store[4])(section, kValueName);
  std::string text;
  if (value) {
    text = value->text ? value->text : "";
    if (value->release) value->release(value);
  }
  *profiles = ParseProfiles(text);
  return true;
}

bool WriteProfiles(const std::string& exeFolder, const std::vector<ToolchainProfile>& profiles, std::string* error) {
  void* const* store = OptionStore(exeFolder, error);
  if (!store) return false;
  void* section = OpenToolchainSection(store);
  std::string text = FormatProfiles(profiles);
  reinterpret_cast<SetValueFunc>(store[10])(section, kValueName, text.c_str());
  reinterpret_cast<SaveAllFunc>(store[8])();
  return true;
}

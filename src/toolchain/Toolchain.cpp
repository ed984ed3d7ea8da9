#include "toolchain/Toolchain.h"

#include <vector>

#include "project/Language.h"
#include "project/ShowMessage.h"
#include "toolchain/OptionStore.h"
#include "toolchain/Paths.h"
#include "toolchain/ProfileRecords.h"
#include "win32/FileSystem.h"
#include "win32/RegistryKey.h"

const char* const kToolchainMissingText =
    Localized("没有找到需要的IAR编译工具链，请配置好工具链以后\r\n重新打开工程或创建工程",
              "The IAR toolchain was not found; set it up, then\r\nopen the project again or create a project");

namespace {

ToolchainLocation& Location() {
  static ToolchainLocation location;
  return location;
}

const char kDefaultProfile[] = "default";
const char kLocation1[] = "SOFTWARE\\IAR Systems\\Embedded Workbench\\5.0\\Locations\\Location1";
const char kLocation2[] = "SOFTWARE\\IAR Systems\\Embedded Workbench\\5.0\\Locations\\Location2";
const char kInstallPath[] = "InstallPath";
constexpr size_t kInstallPathMax = 275;  // a 276-byte read buffer
constexpr size_t kArmBinLength = 8;      // "ARM\bin\"

// Record field for each kind; -1 where the kind is not valid for the operation.
constexpr int kReadField[] = {3, 2, 4};
constexpr int kWriteField[] = {3, 2, 4, 1, 5};

int FieldFor(const int* table, size_t size, int kind) {
  return (kind >= 0 && static_cast<size_t>(kind) < size) ? table[kind] : -1;
}

bool ReadInstallPathOf(const char* key, std::string* text) {
  CRegistryKey registry;
  return registry.Open(RegistryRoot::kLocalMachine, key) &&
         registry.ReadString(kInstallPath, kInstallPathMax, text);
}

}  // namespace

const ToolchainLocation& Toolchain() { return Location(); }

std::string GetProfileField(const std::string& profile, int kind) {
  COptionStore* store = Preferences();
  if (!store) return std::string();
  std::string text;
  if (!store->ReadProfiles(&text)) return std::string();
  std::vector<ToolchainProfile> records = ParseProfiles(text);
  if (records.empty()) return std::string();
  const ToolchainProfile* chosen = &records.front();
  for (const ToolchainProfile& record : records) {
    if (record[0] == profile) {
      chosen = &record;
      break;
    }
  }
  int field = FieldFor(kReadField, sizeof kReadField / sizeof kReadField[0], kind);
  if (field < 0) return std::string();
  std::string value = (*chosen)[field];
  for (char& c : value)
    if (c == '?') c = ';';
  return value;
}

bool SetProfileField(const std::string& profile, const std::string& text, int kind) {
  COptionStore* store = Preferences();
  if (!store) return false;
  const std::string name = profile.empty() ? std::string(kDefaultProfile) : profile;
  std::string stored;
  if (!store->ReadProfiles(&stored)) return false;
  std::vector<ToolchainProfile> records = ParseProfiles(stored);
  if (records.empty()) {
    ToolchainProfile record;
    record[0] = name;
    records.push_back(record);
  }
  int field = FieldFor(kWriteField, sizeof kWriteField / sizeof kWriteField[0], kind);
  for (ToolchainProfile& record : records) {
    if (record[0] != name) continue;
    if (field < 0) return false;
    record[field] = text;
  }
  store->WriteProfiles(SerializeProfiles(records));
  return true;
}

bool CheckToolDirectory(const std::string& dir) {
  ToolchainLocation& location = Location();
  if (location.found) return true;
  static const char* const kTools[] = {"iccarm.exe", "iasmarm.exe", "ilinkarm.exe", "iarchive.exe"};
  std::string paths[4];
  for (size_t i = 0; i < 4; ++i) {
    paths[i] = FullPath(dir + "\\" + kTools[i]);
    if (!IsAbsolutePath(paths[i]) || !FileOpens(paths[i], true)) return false;
  }
  std::string name;
  SplitPath(paths[0], &location.toolDirectory, &name);
  // The root is meaningful only for the ...\ARM\bin\ layout; a shorter directory has none.
  location.toolkitRoot = location.toolDirectory.size() >= kArmBinLength
                             ? location.toolDirectory.substr(0, location.toolDirectory.size() - kArmBinLength)
                             : std::string();
  location.compilerPath = paths[0];
  location.assemblerPath = paths[1];
  location.linkerPath = paths[2];
  location.librarianPath = paths[3];
  location.found = true;
  return true;
}

std::string ReadInstallPath() {
  std::string text;
  ReadInstallPathOf(kLocation1, &text);
  if (text.find("IAR Systems") == std::string::npos) {
    std::string second;
    if (ReadInstallPathOf(kLocation2, &second)) text = second;
  }
  return text + "\\";
}

void DetectToolchain(const std::string& profile) {
  ToolchainLocation& location = Location();
  location.found = false;
  for (const std::string& dir : SplitList(GetProfileField(profile, kProfileToolDirs), ";"))
    if (CheckToolDirectory(dir)) break;
  if (location.found) return;
  std::string installed = ReadInstallPath() + "ARM\\bin";
  if (CheckToolDirectory(installed)) SetProfileField(profile, installed + "?", kProfileToolDirs);
}

bool EnsureToolchain() {
  if (Location().found) return true;
  DetectToolchain(std::string());
  return Location().found;
}

void ShowToolchainMissing() { ShowMessage(kToolchainMissingText, 0); }

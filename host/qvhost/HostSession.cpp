#include "HostSession.h"

#include <windows.h>

#include "FileIO.h"

HostSession& Session() {
  static HostSession session;
  return session;
}

std::string ProgramFolder() {
  char path[MAX_PATH * 2];
  DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
  if (n == 0 || n >= sizeof path) return "";
  return FolderOf(std::string(path, n));
}

bool HostSession::LoadPlugin(std::string* error) {
  exeFolder = ProgramFolder();
  std::string path = exeFolder + "plugins\\Ostrevin.dll";
  HMODULE m = LoadLibraryA(path.c_str());
  if (!m) {
    *error = "cannot load the plug-in " + path;
    return false;
  }
  auto get = reinterpret_cast<GetInterfaceFunc>(reinterpret_cast<void*>(GetProcAddress(m, "GetInterface")));
  if (!get) {
    FreeLibrary(m);
    *error = path + " does not export GetInterface";
    return false;
  }
  module = m;
  plugin = get();
  InstallHostCallbacks(plugin);
  return true;
}

void HostSession::RebuildDeviceRecord() {
  const DeviceData& d = document.host.device;
  devicePropertyPointers.clear();
  for (const std::string& p : d.properties) devicePropertyPointers.push_back(p.c_str());
  devicePropertyPointers.push_back(nullptr);
  deviceRecord = DeviceRecord{};
  deviceRecord.value = d.value;
  deviceRecord.name = d.name.c_str();
  deviceRecord.properties = devicePropertyPointers.data();
  deviceRecord.toolchain = d.toolchain.c_str();
}

void HostSession::FillContext() {
  simFolder = exeFolder + "sim\\";
  RebuildDeviceRecord();
  context = HostContext{};
  // Without a window (every console command but settings) the plug-in's boxes become output lines.
  context.mainWindow = mainWindow;
  context.simFolder = simFolder.c_str();
  context.projectPath = projectPath.c_str();
  context.targetClock = &document.host.targetClock;
  context.device = &deviceRecord;
  context.hostRecord = hostRecord;
  context.profileName = document.host.profileName.c_str();
}

static const char* FirstConfigurationName(const CXmlElement* root) {
  const CXmlElement* list = root ? root->FirstChild("Configurations") : nullptr;
  const CXmlElement* c = list ? list->FirstChild("Configuration") : nullptr;
  return c ? c->Attribute("Name") : nullptr;
}

static bool HasConfiguration(const CXmlElement* root, const std::string& name) {
  const CXmlElement* list = root ? root->FirstChild("Configurations") : nullptr;
  for (const CXmlElement* c = list ? list->FirstChild("Configuration") : nullptr; c; c = c->NextSibling("Configuration")) {
    const char* n = c->Attribute("Name");
    if (n && name == n) return true;
  }
  return false;
}

int HostSession::TakeLock(std::string* error) {
  std::string why;
  switch (lock.Take(projectPath, kLockWaitMilliseconds, &why)) {
    case ProjectLock::kTaken:
      RemoveLeftoverTemporary(projectPath);
      return kExitDone;
    case ProjectLock::kBusy:
      *error = "refused: another qvhost command is changing " + projectPath + "; try again when it has finished";
      return kExitRefused;
    default:
      *error = "cannot lock " + projectPath + ": " + why;
      return kExitFailed;
  }
}

int HostSession::OpenProject(const std::string& path, const std::string& configuration, ProjectAccess access,
                             std::string* error) {
  projectPath = AbsolutePath(path);
  if (projectPath.empty()) {
    *error = "not a usable path: " + path;
    return kExitRefused;
  }
  projectDirectory = FolderOf(projectPath);
  if (access == ProjectAccess::kChange) {
    int code = TakeLock(error);
    if (code != kExitDone) return code;
  } else {
    std::string ignored;
    if (lock.Take(projectPath, 0, &ignored) == ProjectLock::kTaken) RemoveLeftoverTemporary(projectPath);
    lock.Release();
  }
  if (!ReadWholeFile(projectPath, &fileText, error)) return kExitRefused;
  fileExists = true;
  if (access == ProjectAccess::kChange && IsReadOnlyFile(projectPath)) {
    *error = projectPath + " is read-only, and this command would change it; nothing was done";
    return kExitFailed;
  }
  std::string why;
  if (!ParseProjectFile(fileText, &document, &why)) {
    *error = projectPath + " is not a valid project file (" + why + "); it was left unchanged";
    return kExitRefused;
  }
  FillContext();
  if (!plugin->Initialize(&context)) {
    *error = "the plug-in refused to initialise";
    return kExitFailed;
  }
  std::string active = configuration.empty() ? document.host.activeConfiguration : configuration;
  if (!configuration.empty() && !HasConfiguration(Root(), configuration)) {
    *error = "the project has no configuration named " + configuration;
    return kExitRefused;
  }
  if (!HasConfiguration(Root(), active)) {
    const char* first = FirstConfigurationName(Root());
    active = first ? first : "";
  }
  // An override for one command (--config) is not stored; a repaired stored name is.
  if (configuration.empty() && active != document.host.activeConfiguration) {
    document.host.activeConfiguration = active;
    changed = true;
  }
  plugin->SetActiveConfiguration(Root(), active.c_str());
  activeOverride = configuration.empty() ? "" : active;
  return kExitDone;
}

int HostSession::CreateProject(const std::string& path, const std::string& profileName, std::string* error) {
  projectPath = AbsolutePath(path);
  if (projectPath.empty()) {
    *error = "not a usable path: " + path;
    return kExitRefused;
  }
  projectDirectory = FolderOf(projectPath);
  int code = TakeLock(error);
  if (code != kExitDone) return code;
  document.host = HostProjectData{};
  if (!profileName.empty()) document.host.profileName = profileName;
  document.tree.reset(new CXmlElement("QuorvaneProject"));
  changed = true;
  FillContext();
  if (!plugin->Initialize(&context)) {
    *error = "the plug-in refused to initialise";
    return kExitFailed;
  }
  return kExitDone;
}

void HostSession::SelectConfiguration(const std::string& name) {
  if (!activeOverride.empty()) activeOverride = name;
  else if (document.host.activeConfiguration != name) {
    document.host.activeConfiguration = name;
    changed = true;
  }
  plugin->ProjectChanged(PC_ACTIVE_CONFIGURATION, reinterpret_cast<uintptr_t>(name.c_str()));
}

void HostSession::SetDevice(const DeviceRecord* record) {
  if (!record) return;
  DeviceData d;
  d.present = true;
  d.value = record->value;
  d.name = record->name ? record->name : "";
  d.toolchain = record->toolchain ? record->toolchain : "";
  // The list ends with a null entry; a bound keeps a record without one from running away.
  for (int i = 0; record->properties && i < 1024 && record->properties[i]; ++i)
    d.properties.push_back(record->properties[i]);
  DeviceData& current = document.host.device;
  if (current.present && current.value == d.value && current.name == d.name && current.toolchain == d.toolchain &&
      current.properties == d.properties)
    return;
  current = d;
  changed = true;
  RebuildDeviceRecord();
}

// A reading command saves only when no other run holds the lock and the file is still the one it
// read; otherwise its repairs are left to a later run.
bool HostSession::SaveOpportunistically() {
  std::string ignored, now;
  if (lock.Take(projectPath, 0, &ignored) != ProjectLock::kTaken) return false;
  if (IsReadOnlyFile(projectPath) || !ReadWholeFile(projectPath, &now, &ignored) || now != fileText) {
    lock.Release();
    return false;
  }
  return true;
}

bool HostSession::SaveIfChanged(std::string* error) {
  if (!changed || !document.tree) return true;
  bool reading = !lock.Held();
  if (reading && !SaveOpportunistically()) return true;
  if (fileExists && IsReadOnlyFile(projectPath)) {
    *error = "cannot save " + projectPath + ": the file is read-only; it was left unchanged";
    return false;
  }
  std::string text;
  if (!FormatProjectFile(document, &text, error)) {
    *error = "cannot save " + projectPath + ": " + *error + "; the file was left unchanged";
    return false;
  }
  if (fileExists && text == fileText) return true;
  if (!ReplaceFileAtomically(projectPath, text, error)) {
    *error = "cannot save " + projectPath + ": " + *error + "; the previous file was kept";
    return false;
  }
  fileText = text;
  fileExists = true;
  changed = false;
  if (reading) lock.Release();
  return true;
}

bool HostSession::DiffersFromFile() const {
  if (!changed || !document.tree) return false;
  std::string text, error;
  if (!FormatProjectFile(document, &text, &error)) return true;
  return !fileExists || text != fileText;
}

void HostSession::Close() {
  if (module) FreeLibrary(static_cast<HMODULE>(module));
  module = nullptr;
  plugin = nullptr;
  document.tree.reset();
  lock.Release();
}

#include "toolchain/OptionStore.h"

#include "toolchain/Paths.h"
#include "win32/Module.h"

namespace {

const char kSectionName[] = "ToolChain";
const char kValueName[] = "IarArm";

struct PreferencesState {
  std::string libraryPath;  // named by a host or test; "" for the default
  std::unique_ptr<COptionStore> store;
};

PreferencesState& State() {
  static PreferencesState state;
  return state;
}

}  // namespace

COptionStore::COptionStore() = default;
COptionStore::~COptionStore() = default;

bool COptionStore::Load(const std::string& libraryPath) {
  table_ = nullptr;
  module_.reset();
  if (libraryPath.empty()) return false;
  auto module = std::make_unique<CModule>();
  if (!module->Load(libraryPath)) return false;
  auto getOpti = reinterpret_cast<GetOptiFunction>(module->Symbol("GetOPTI"));
  if (!getOpti) return false;
  OptionStore* table = getOpti();
  if (!table) return false;
  module_ = std::move(module);
  table_ = table;
  return true;
}

OptionSection COptionStore::ToolChainSection() {
  const char* names[1] = {kSectionName};
  return table_->OpenSection(names, 1);
}

bool COptionStore::ReadProfiles(std::string* text) {
  if (!table_) return false;
  OptionValue* value = table_->GetValue(ToolChainSection(), kValueName);
  if (!value) return false;
  *text = value->text ? value->text : "";
  if (value->Release) value->Release(value);
  return true;
}

void COptionStore::WriteProfiles(const std::string& text) {
  if (!table_) return;
  table_->SetValue(ToolChainSection(), kValueName, text.c_str());
  table_->SaveAll();
}

std::string PreferencesLibraryPath() {
  const std::string& named = State().libraryPath;
  if (!named.empty()) return named;
  std::string host = HostDirectory();
  // Without our own file name there is no host directory to look under.
  if (host.empty()) return std::string();
  return host + "\\opt\\Halvern.dll";
}

void SetPreferencesLibraryPath(const std::string& path) {
  PreferencesState& state = State();
  state.store.reset();
  state.libraryPath = path;
}

COptionStore* Preferences() {
  PreferencesState& state = State();
  if (state.store) return state.store.get();
  auto store = std::make_unique<COptionStore>();
  if (!store->Load(PreferencesLibraryPath())) return nullptr;
  state.store = std::move(store);
  return state.store.get();
}

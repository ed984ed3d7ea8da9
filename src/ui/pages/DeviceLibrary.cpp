#include "ui/pages/DeviceLibrary.h"

#include "win32/AnsiChars.h"

namespace {

const char kLibraryName[] = "Vantrel.dll";
const int kTableSlots = 7, kCreateChooserSlot = 5, kSelectionSlot = 6;

typedef int(OSTREVIN_CDECL* GetInterfaceCall)(void** table);

}  // namespace

std::string HostProgramFolder() {
  char path[MAX_PATH + 1];
  DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return std::string();  // MAX_PATH: the name was cut short
  std::string file(path, n);
  size_t cut = FindLastAnsiOf(file, "\\");
  return cut == std::string::npos ? std::string() : file.substr(0, cut);
}

CDeviceLibrary::CDeviceLibrary(const std::string& folder) {
  if (folder.empty() || !module_.Load(folder + "\\" + kLibraryName)) return;
  auto getInterface = reinterpret_cast<GetInterfaceCall>(module_.Symbol("GetInterface"));
  if (!getInterface) return;
  void* table[kTableSlots] = {};
  getInterface(table);
  createChooser_ = reinterpret_cast<CreateChooserCall>(table[kCreateChooserSlot]);
  selection_ = reinterpret_cast<SelectionCall>(table[kSelectionSlot]);
}

HWND CDeviceLibrary::CreateChooser(const DeviceRecord* current, uint32_t hostWord, const char* profile,
                                   HWND owner) const {
  if (!ready()) return nullptr;
  uint32_t value = current ? current->value : 0;
  const char* name = current && current->name ? current->name : "";
  return createChooser_(value, name, hostWord, profile ? profile : "", owner);
}

const DeviceRecord* CDeviceLibrary::Selection() const { return ready() ? selection_() : nullptr; }

// Halvern.dll: the host's preferences library. GetOPTI returns the OptionStore table over one
// persistent store, kept in "Halvern.store" beside this library unless the environment variable
// HALVERN_STORE names another file. The store is read when the table is first asked for; changes
// reach the disk only through SaveAll.
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "Store.h"
#include "toolchain/OptionStoreTable.h"

namespace {

struct Library {
  std::unique_ptr<CStore> store;
  bool readable = true;  // false when the file exists but could not be read: never overwrite it
};

// The function-local static is built on the first call, so it is ready however early another
// function of the library asks for it.
Library& State() {
  static Library library;
  return library;
}

// Picks the store's file from the environment variable first, then the library's own folder, then
// the bare name, which resolves against the current folder.
std::string StorePath() {
  char named[MAX_PATH + 1];
  DWORD n = GetEnvironmentVariableA("HALVERN_STORE", named, sizeof named);
  // A result of 0 means unset or empty; a result as large as the buffer or larger is the size
  // needed, so a name that does not fit is passed over instead of being used cut short.
  if (n > 0 && n < sizeof named) return std::string(named, n);
  HMODULE self = nullptr;
  char file[MAX_PATH + 1];
  // The address of a function in this module finds the library itself rather than the host
  // program. The reference count is left alone, so there is no handle to free.
  if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          reinterpret_cast<LPCSTR>(&StorePath), &self))
    return "Halvern.store";
  DWORD length = GetModuleFileNameA(self, file, MAX_PATH);
  // A length equal to the size passed in means the path was truncated.
  if (length == 0 || length >= MAX_PATH) return "Halvern.store";
  std::string path(file, length);
  size_t cut = path.find_last_of("\\/");
  return (cut == std::string::npos ? std::string() : path.substr(0, cut + 1)) + "Halvern.store";
}

CStore& Store() {
  Library& library = State();
  // The first caller creates and loads the store; later calls return the same object, so handles
  // keep pointing into it.
  if (!library.store) {
    library.store = std::make_unique<CStore>(StorePath());
    library.readable = library.store->Load();
  }
  return *library.store;
}

// A section handle is simply the address of the section's map inside the store.
CStore::Values* AsSection(OptionSection section) { return static_cast<CStore::Values*>(section); }

// The names "A" and "B" give the path "A\B", and a count of 0 gives the empty path. A null name
// adds nothing but its separator stays. Opening an unknown section creates it without marking the
// store modified.
OptionSection OPTION_CDECL OpenSection(const char* const* names, int count) {
  std::string path;
  for (int i = 0; names && i < count; ++i) {
    if (i) path += '\\';
    if (names[i]) path += names[i];
  }
  return Store().Section(path);
}

void OPTION_CDECL CloseSection(OptionSection) {}

int OPTION_CDECL DeleteValue(OptionSection section, const char* name) {
  if (!section || !name) return 0;
  return Store().Remove(AsSection(section), name) ? 1 : 0;
}

int OPTION_CDECL ValueCount(OptionSection section) {
  return section ? static_cast<int>(AsSection(section)->size()) : 0;
}

// Frees the text with free and the record with delete, matching how GetValue allocated them.
void OPTION_CDECL ReleaseValue(OptionValue* value) {
  if (!value) return;
  std::free(const_cast<char*>(value->text));
  delete value;
}

OptionValue* OPTION_CDECL GetValue(OptionSection section, const char* name) {
  if (!section || !name) return nullptr;
  CStore::Values* values = AsSection(section);
  auto it = values->find(name);
  if (it == values->end()) return nullptr;
  const std::string& text = it->second;
  // The caller gets its own copy, which outlasts later changes to the store. The record carries
  // ReleaseValue so that the memory returns to the heap it came from.
  char* copy = static_cast<char*>(std::malloc(text.size() + 1));
  if (!copy) return nullptr;
  std::memcpy(copy, text.c_str(), text.size() + 1);
  return new OptionValue{copy, static_cast<uint32_t>(text.size()), ReleaseValue};
}

// Names come in the map's sorted order, so adding or deleting a value shifts the indexes after it.
// The returned pointer belongs to the store and dies with the entry, including on a reload.
const char* OPTION_CDECL ValueName(OptionSection section, int index) {
  if (!section || index < 0) return nullptr;
  CStore::Values* values = AsSection(section);
  if (static_cast<size_t>(index) >= values->size()) return nullptr;
  auto it = values->begin();
  std::advance(it, index);
  return it->first.c_str();
}

int OPTION_CDECL HasValue(OptionSection section, const char* name) {
  return section && name && AsSection(section)->count(name) ? 1 : 0;
}

int OPTION_CDECL Reload() {
  Library& library = State();
  // A successful load drops unsaved changes; a failed one keeps them but blocks SaveAll until a
  // later Reload succeeds.
  library.readable = Store().Load();
  return library.readable ? 1 : 0;
}

int OPTION_CDECL SaveAll() {
  // Store() has to run before the flag is tested, because the first call is what loads the file
  // and sets it.
  CStore& store = Store();
  if (!State().readable) return 0;
  if (!store.modified()) return 1;
  return store.Save() ? 1 : 0;
}

int OPTION_CDECL IsModified() { return Store().modified() ? 1 : 0; }

void OPTION_CDECL SetValue(OptionSection section, const char* name, const char* text) {
  if (!section || !name) return;
  Store().Set(AsSection(section), name, text ? text : "");
}

// The initialisers are positional, so their order must match the members of OptionStore.
OptionStore g_table = {OpenSection, CloseSection, DeleteValue, ValueCount, GetValue,  ValueName,
                       HasValue,    Reload,       SaveAll,     IsModified, SetValue};

}  // namespace

extern "C" __declspec(dllexport) OptionStore* OPTION_CDECL GetOPTI(void) {
  Store();
  return &g_table;
}

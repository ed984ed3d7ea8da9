/*
 * Loads a library, looks up its exports and frees it, holding at most one at a time; separately,
 * it finds the module that the running code belongs to.
 */
#include "win32/Module.h"

#include <windows.h>

CModule::~CModule() { Free(); }

void CModule::Free() {
  if (handle_) FreeLibrary(static_cast<HMODULE>(handle_));
  handle_ = nullptr;
}

bool CModule::Load(const std::string& path) {
  // The earlier library goes first, so a failed load leaves the object empty, and addresses
  // obtained from Symbol before must no longer be used.
  Free();
  handle_ = LoadLibraryA(path.c_str());
  return handle_ != nullptr;
}

void* CModule::Symbol(const char* name) const {
  if (!handle_) return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
}

void* OwnModuleHandle() {
  HMODULE self = nullptr;
  // The function's own address identifies the module. The reference count is left unchanged, so
  // callers must not free the handle.
  if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          reinterpret_cast<LPCSTR>(&OwnModuleHandle), &self))
    return nullptr;
  return self;
}

std::string OwnModuleFileName() {
  HMODULE self = static_cast<HMODULE>(OwnModuleHandle());
  if (!self) return std::string();
  char buffer[MAX_PATH + 1];
  DWORD n = GetModuleFileNameA(self, buffer, MAX_PATH);
  // n == MAX_PATH means the name was cut short.
  if (n == 0 || n >= MAX_PATH) return std::string();
  return std::string(buffer, n);
}

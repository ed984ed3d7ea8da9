// A dynamic library loaded for the lifetime of the object, and the module of the running code.
#pragma once
#include <string>

class CModule {
 public:
  CModule() = default;
  ~CModule();  // frees the library
  CModule(const CModule&) = delete;
  CModule& operator=(const CModule&) = delete;

  // Loads the library at path (freeing one loaded before); false when it does not load.
  bool Load(const std::string& path);
  void Free();
  bool loaded() const { return handle_ != nullptr; }
  // The address of an export, or null.
  void* Symbol(const char* name) const;

 private:
  void* handle_ = nullptr;  // HMODULE
};

// The library or program that contains this code (an HMODULE, not counted as a reference; the
// code is linked statically, so it is the module of its caller too); null when it cannot be found.
void* OwnModuleHandle();
// The full file name of OwnModuleHandle(); "" when it cannot be obtained.
std::string OwnModuleFileName();

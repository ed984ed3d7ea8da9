// A dynamic library loaded for the lifetime of the object, and the file name of the running code.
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

// The full file name of the library or program that contains this function; "" when it cannot be
// obtained.
std::string OwnModuleFileName();

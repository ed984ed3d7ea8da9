// An open registry key, closed when destroyed.
#pragma once
#include <string>

enum class RegistryRoot { kLocalMachine, kCurrentUser };

class CRegistryKey {
 public:
  CRegistryKey() = default;
  ~CRegistryKey();
  CRegistryKey(const CRegistryKey&) = delete;
  CRegistryKey& operator=(const CRegistryKey&) = delete;

  // Opens an existing key for reading; false when it does not exist or cannot be opened.
  bool Open(RegistryRoot root, const std::string& subkey);
  // Opens the key for reading and writing, creating it (and its parents) when missing.
  bool Create(RegistryRoot root, const std::string& subkey);
  bool ok() const { return key_ != nullptr; }
  void Close();

  // A string value of at most maxChars characters (the read buffer holds maxChars + 1 bytes).
  // False, value untouched, when the value is missing, not a string, or longer.
  bool ReadString(const std::string& name, size_t maxChars, std::string* value) const;
  bool WriteString(const std::string& name, const std::string& value);
  bool DeleteValue(const std::string& name);

 private:
  void* key_ = nullptr;  // HKEY
};
